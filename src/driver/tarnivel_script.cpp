// tarnivel-script: runs a script (the file named as the one argument, or standard
// input) against the program's model and prints state blocks; see script_runner.h.
#include <fstream>
#include <iostream>

#include "driver/png_writer.h"
#include "driver/script_runner.h"

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    if (argc > 2) {
        std::cerr << "usage: tarnivel-script [SCRIPT]\n";
        return 2;
    }
    tarnivel::ScriptRunner runner(std::cout, std::cerr, tarnivel::MakePngWriter());
    if (argc == 2) {
        std::ifstream file(argv[1], std::ios::binary);
        if (!file) {
            std::cerr << "tarnivel-script: cannot open " << argv[1] << '\n';
            return 2;
        }
        return runner.Run(file);
    }
    return runner.Run(std::cin);
}
