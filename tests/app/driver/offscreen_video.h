#pragma once
// SDL's video on its display-less driver, started once for the process: windows get surfaces in
// memory of their own, shown nowhere, as the app's own window surface is (no graphics driver).

namespace qv::test {

// False (with SDL_GetError() saying why) when SDL's video cannot start that way.
bool offscreenVideo();

} // namespace qv::test
