#pragma once
// A fingerprint of everything the renderer would draw: which clips show, on which frame, where, with
// which text, which button draws pressed or lit, and the banner tiles. A frame whose fingerprint equals the last one's would draw the
// same picture, so the main loop leaves the window as it is (a resting screen costs no drawing).

#include "engine/runtime.h"
#include "platform/desktop/desktop_network.h"

#include <cstdint>
#include <vector>

namespace qv {

std::uint64_t sceneSignature(const Runtime& runtime, const std::vector<DesktopNetwork::Tile>& tiles);

} // namespace qv
