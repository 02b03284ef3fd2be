#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// How loudness moves over the sound. Loop has no fades, so the sound repeats without a seam.
enum class Envelope { Click, Pluck, Burst, Flat, Swell, AttackDecay, Loop };

// One effect. The pitch sweeps exponentially from startHz to endHz, `repeat` times over the
// length; Noise is white noise low-passed at the pitch. `noise` mixes white noise into any wave.
// A gate above 0 Hz chops the sound into that many decaying pulses per second.
struct SoundRecipe {
    std::string name;
    Wave wave = Wave::Sine;
    double startHz = 440, endHz = 440;
    double seconds = 0.1;
    Envelope envelope = Envelope::Pluck;
    double noise = 0;
    int repeat = 1;
    double gateHz = 0;
    double volume = 0.8;
};

// Tab- or space-separated: name wave start_hz end_hz seconds envelope noise repeat gate_hz
// volume; '#' starts a comment line. False with `error` ("sounds.tsv:4: ...") on a bad line.
bool readSoundRecipes(const std::string& path, std::vector<SoundRecipe>& recipes,
                      std::string& error);

// The effect as 16-bit mono samples at `sampleRate`, its peak at the recipe's volume.
std::vector<int16_t> synthesize(const SoundRecipe& recipe, int sampleRate);

// A RIFF/WAVE file of 16-bit mono PCM. False when the file cannot be written.
bool writeWav(const std::string& path, const std::vector<int16_t>& samples, int sampleRate);
