// Build step: draws the app's mark as PNG icons in the freedesktop icon-theme layout,
// OUT/hicolor/SIZExSIZE/apps/NAME.png, one for each size asked.

#include "app/desktop/app_icon.h"
#include "app/desktop/font_file.h"
#include "app/desktop/renderer.h"
#include "app/png_file.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

// Arguments "out app 48 64" write out/hicolor/48x48/apps/app.png and the same under 64x64. The
// exit status is 2 for too few arguments, 1 for a missing font or a failure while drawing or
// writing, and 0 once each size is written.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s OUT NAME SIZE...\n", argv[0]);
        return 2;
    }
    const auto font = qv::findAppFont();
    if (!font) {
        std::fprintf(stderr, "%s\n", qv::kMissingFontMessage);
        return 1;
    }
    try {
        qv::Renderer painter(nullptr, *font);
        for (int i = 3; i < argc; ++i) {
            // A size that is not a number throws and ends the run through the catch below; icons
            // written before it stay. The folder is named from the parsed number, so "048" lands
            // in 48x48.
            const int size = std::stoi(argv[i]);
            const std::string side = std::to_string(size);
            const auto folder = std::filesystem::path(argv[1]) / "hicolor" / (side + "x" + side) / "apps";
            std::filesystem::create_directories(folder);
            qv::writePng(folder / (std::string(argv[2]) + ".png"), qv::drawAppIcon(size, painter));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cannot make the icons: %s\n", e.what());
        return 1;
    }
    return 0;
}
