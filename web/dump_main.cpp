// texwater_web_dump: the page's JSON answers from the native build, for
// comparing them with the WebAssembly build's byte for byte, and the
// model's loop timed natively for the benchmark.
//
//   texwater_web_dump textures          calculate() of every whole-percent
//                                       texture, one line each, clay-major
//   texwater_web_dump press X Y         press(X, Y)
//   texwater_web_dump calculate C S     calculate(C, S)
//   texwater_web_dump calculate2006 J   calculate2006(J), J a JSON object
//   texwater_web_dump locate C S        locate(C, S)
//   texwater_web_dump rate N            the model's loop N times: checksum,
//                                       seconds and textures per second
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "web/answers.h"
#include "web/model2006_answer.h"

namespace {

int Usage() {
    std::cerr << "usage: texwater_web_dump textures | press X Y | calculate C S | calculate2006 JSON | "
                 "locate C S | rate N\n";
    return 1;
}

void Textures() {
    for (int clay = 0; clay <= 100; ++clay) {
        for (int sand = 0; clay + sand <= 100; ++sand) {
            std::cout << texwater::web::CalculateJson(std::to_string(clay), std::to_string(sand)) << '\n';
        }
    }
}

void Rate(int rounds) {
    const auto start = std::chrono::steady_clock::now();
    const double checksum = texwater::web::ModelChecksum(rounds);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::printf("{\"checksum\":%.17g,\"seconds\":%.6f,\"texturesPerSecond\":%.0f}\n", checksum, seconds.count(),
                5151.0 * rounds / seconds.count());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string_view what = argv[1];
    if (what == "textures" && argc == 2) {
        Textures();
    } else if (what == "press" && argc == 4) {
        std::cout << texwater::web::PressJson(std::atoi(argv[2]), std::atoi(argv[3])) << '\n';
    } else if (what == "calculate" && argc == 4) {
        std::cout << texwater::web::CalculateJson(argv[2], argv[3]) << '\n';
    } else if (what == "calculate2006" && argc == 3) {
        std::cout << texwater::web::Calculate2006Json(argv[2]) << '\n';
    } else if (what == "locate" && argc == 4) {
        std::cout << texwater::web::LocateJson(std::atoi(argv[2]), std::atoi(argv[3])) << '\n';
    } else if (what == "rate" && argc == 3) {
        Rate(std::atoi(argv[2]));
    } else {
        return Usage();
    }
    return 0;
}
