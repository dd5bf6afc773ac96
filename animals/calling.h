#pragma once
// What lights an animal while its call plays: its tile on a page, its big card in its section. The
// call must be the call bank's last sound and still playing; a stop-all or the next call puts it out.

#include "engine/clip_type.h"
#include "sound/names.h"
#include "sound/voices.h"

#include <string_view>

namespace qv::animals {

inline LitTest calling(const sound::Voices& voices, std::string_view soundLabel) {
    return [voices, soundLabel](const Clip& shown) { return voices.says(shown, sound::kAnimalCallBank, soundLabel); };
}

} // namespace qv::animals
