// quorvelle-scenario: runs a script of steps on the headless platform and prints the trace.

#include "app/app_library.h"
#include "tools/scenario/demo_library.h"
#include "tools/scenario/script.h"

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    bool demo = false;
    std::string file;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << qv::scenario::kHelp;
            return 0;
        }
        // The first argument that does not begin with "--" is taken as the script. A second one,
        // or an unknown "--" option, ends in status 2.
        if (arg == "--demo") demo = true;
        else if (file.empty() && arg.rfind("--", 0) != 0) file = arg;
        else {
            std::cerr << "quorvelle-scenario: unexpected argument " << arg << "\n" << qv::scenario::kHelp;
            return 2;
        }
    }
    std::ifstream in;
    if (!file.empty()) {
        in.open(file);
        if (!in) {
            std::cerr << "quorvelle-scenario: cannot read " << file << "\n";
            return 2;
        }
    }
    // The whole script is parsed before a library or session exists, so a malformed line stops
    // everything before the program starts.
    auto parsed = qv::scenario::parse(file.empty() ? std::cin : in);
    if (auto* error = std::get_if<qv::scenario::ParseError>(&parsed)) {
        std::cerr << (file.empty() ? "<stdin>" : file) << ":" << error->line << ": " << error->message << "\n";
        return 2;
    }
    // The session takes the library by reference. Locals are destroyed in reverse order, so
    // declaring the library first makes it outlive the session.
    qv::Library library;
    std::string rootType;
    if (demo) {
        qv::scenario::defineDemo(library);
        rootType = qv::scenario::kDemoRoot;
    } else {
        qv::defineApp(library);
        rootType = qv::appRootType();
    }
    qv::Session session(library, rootType);
    // get() cannot throw here, since the error alternative has already returned.
    qv::scenario::run(std::get<qv::scenario::Script>(parsed), session, std::cout);
    return 0;
}
