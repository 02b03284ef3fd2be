// Writes sound/NAME.wav for every recipe into both resource folders under OUTPUT_FOLDER.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "sound_recipe.h"

namespace fs = std::filesystem;

// Exit code 2 means wrong arguments or a recipe file that failed to parse, and it is returned
// before any folder is made. Code 1 means a WAV could not be written; files finished before it
// stay on disk.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOUNDS.tsv OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    std::vector<SoundRecipe> recipes;
    std::string error;
    if (!readSoundRecipes(argv[1], recipes, error)) {
        std::fprintf(stderr, "sound generator: %s\n", error.c_str());
        return 2;
    }
    constexpr int kSampleRate = 22050;
    for (const char* folder : {"resources-hd", "resources-sd"}) {
        const fs::path dir = fs::path(argv[2]) / folder / "sound";
        std::error_code ec;
        fs::create_directories(dir, ec);
        // Synthesis runs again for each folder, but its noise restarts from a fixed seed, so both
        // folders get identical samples.
        for (const SoundRecipe& recipe : recipes) {
            const fs::path file = dir / (recipe.name + ".wav");
            if (!writeWav(file.string(), synthesize(recipe, kSampleRate), kSampleRate)) {
                std::fprintf(stderr, "sound generator: cannot write %s\n", file.c_str());
                return 1;
            }
        }
    }
    return 0;
}
