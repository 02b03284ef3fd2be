/*
 * Parses the recipe table, renders a recipe into samples and stores samples as a WAV file. The
 * parser checks the ranges that the renderer divides by and takes ratios of, so recipes built
 * elsewhere must keep the same limits. Rendering first builds the whole signal in doubles, then
 * scales it to its measured peak, because the peak is known only after the last sample.
 */
#include "sound_recipe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>

namespace {

const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},
                                            {"square", Wave::Square},
                                            {"triangle", Wave::Triangle},
                                            {"saw", Wave::Saw},
                                            {"noise", Wave::Noise}};
const std::map<std::string, Envelope> kEnvelopes = {
    {"click", Envelope::Click}, {"pluck", Envelope::Pluck}, {"burst", Envelope::Burst},
    {"flat", Envelope::Flat},   {"swell", Envelope::Swell}, {"ad", Envelope::AttackDecay},
    {"loop", Envelope::Loop}};

// Gives the loudness factor, 0 to 1, at t seconds into a sound of the given length. The rise and
// fall helpers are linear ramps at the two ends; a ramp of zero seconds counts as fully open,
// which avoids dividing by zero.
double envelopeAt(Envelope envelope, double t, double length) {
    const auto rise = [&](double seconds) {
        return seconds > 0 ? std::min(1.0, t / seconds) : 1.0;
    };
    const auto fall = [&](double seconds) {
        return seconds > 0 ? std::clamp((length - t) / seconds, 0.0, 1.0) : 1.0;
    };
    switch (envelope) {
        case Envelope::Click:
            // The decay scales with the length: at the end exp(-5) leaves about 0.7 percent, and
            // the short fall takes that remainder to zero so the cut does not click.
            return rise(0.001) * std::exp(-t / (length / 5)) * fall(0.003);
        case Envelope::Pluck:
            return rise(0.003) * std::exp(-t / (length / 3)) * fall(0.005);
        case Envelope::Burst:
            return rise(0.002) * std::exp(-t / (length / 2.5)) * fall(0.01);
        case Envelope::Flat:
            return rise(0.01) * fall(0.03);
        case Envelope::Swell:
            // Climbs over the first 90 percent, then falls over the last 10, so the two ramps
            // never overlap.
            return std::min(1.0, t / (length * 0.9)) * fall(length * 0.1);
        case Envelope::AttackDecay:
            return rise(length * 0.15) * fall(length * 0.85);
        case Envelope::Loop:
            return 1.0;
    }
    return 1.0;
}

// The same noise on every build, so the generated files never change by themselves.
class NoiseSource {
  public:
    double next() {
        // Unsigned overflow wraps modulo 2^64, and the generator relies on that.
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        // The top 53 bits fit a double exactly, giving values from -1 up to but not including 1.
        return static_cast<double>(state_ >> 11) / static_cast<double>(1ull << 53) * 2 - 1;
    }

  private:
    uint64_t state_ = 0x853c49e6748fea9bull;
};

// The whole word must be consumed: "12x" stops at the x and is refused.
bool parseNumber(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && !s.empty();
}

}  // namespace

// Recipes are appended, so those from lines before a bad one remain in the vector when this
// returns false.
bool readSoundRecipes(const std::string& path, std::vector<SoundRecipe>& recipes,
                      std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    // Without a slash, find_last_of gives npos, and adding 1 wraps to 0, which keeps the whole
    // path.
    const std::string file = path.substr(path.find_last_of('/') + 1);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::vector<std::string> f;
        for (std::string w; words >> w;) f.push_back(w);
        if (f.empty() || f[0][0] == '#') continue;
        const auto fail = [&](const std::string& why) {
            error = file + ":" + std::to_string(number) + ": " + why;
            return false;
        };
        if (f.size() != 10)
            return fail(
                "expected: name wave start_hz end_hz seconds envelope noise repeat gate_hz volume");
        SoundRecipe r;
        r.name = f[0];
        if (!kWaves.count(f[1])) return fail("unknown wave \"" + f[1] + "\"");
        r.wave = kWaves.at(f[1]);
        if (!kEnvelopes.count(f[5])) return fail("unknown envelope \"" + f[5] + "\"");
        r.envelope = kEnvelopes.at(f[5]);
        double repeat = 1;
        if (!parseNumber(f[2], r.startHz) || !parseNumber(f[3], r.endHz) ||
            !parseNumber(f[4], r.seconds) || !parseNumber(f[6], r.noise) ||
            !parseNumber(f[7], repeat) || !parseNumber(f[8], r.gateHz) ||
            !parseNumber(f[9], r.volume))
            return fail("every field after the wave but the envelope must be a number");
        // The fraction is dropped before the range check: 2.9 becomes 2, while 0.5 becomes 0 and
        // is rejected.
        r.repeat = static_cast<int>(repeat);
        if (r.startHz <= 0 || r.endHz <= 0 || r.seconds <= 0 || r.repeat < 1 || r.noise < 0 ||
            r.noise > 1 || r.gateHz < 0 || r.volume <= 0 || r.volume > 1)
            return fail(
                "out of range: pitches and length > 0, repeat >= 1, noise 0..1, volume (0, 1]");
        recipes.push_back(r);
    }
    return true;
}

std::vector<int16_t> synthesize(const SoundRecipe& r, int sampleRate) {
    const size_t count = static_cast<size_t>(std::lround(r.seconds * sampleRate));
    std::vector<double> signal(count);
    NoiseSource noise;
    double phase = 0, lowPassed = 0;
    const double sweepLength = r.seconds / r.repeat;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // Position within the current sweep, 0 to 1. With 0.4 seconds and repeat 2, t = 0.3 gives
        // 0.5, so a sweep from 400 to 1600 Hz is at 800 Hz.
        const double sweep = std::fmod(t, sweepLength) / sweepLength;
        const double hz = r.startHz * std::pow(r.endHz / r.startHz, sweep);
        // Phase is accumulated in cycles rather than computed from t, so the waveform stays
        // continuous while the pitch changes.
        phase = std::fmod(phase + hz / sampleRate, 1.0);
        const double white = noise.next();
        double tone = 0;
        switch (r.wave) {
            case Wave::Sine:
                tone = std::sin(2 * std::numbers::pi * phase);
                break;
            case Wave::Square:
                tone = phase < 0.5 ? 1 : -1;
                break;
            case Wave::Triangle:
                tone = 1 - 4 * std::fabs(phase - 0.5);
                break;
            case Wave::Saw:
                tone = 2 * phase - 1;
                break;
            case Wave::Noise: {
                // One-pole low-pass coefficient, recomputed as the pitch sweeps: 1000 Hz at a rate
                // of 22050 gives about 0.25. A higher pitch follows the white noise more closely.
                const double alpha = 1 - std::exp(-2 * std::numbers::pi * hz / sampleRate);
                lowPassed += alpha * (white - lowPassed);
                tone = lowPassed;
                break;
            }
        }
        double s = tone * (1 - r.noise) + white * r.noise;
        s *= envelopeAt(r.envelope, t, r.seconds);
        // Each gate period starts at full level and decays to about 0.0003 before the next pulse.
        if (r.gateHz > 0) s *= std::exp(-8 * std::fmod(t * r.gateHz, 1.0));
        signal[i] = s;
    }
    double peak = 0;
    for (double s : signal) peak = std::max(peak, std::fabs(s));
    // A silent or empty signal gets gain 0 instead of a division by zero. Volume 0.8 puts the peak
    // at 25600, and even volume 1 stays below the 16-bit limit of 32767.
    const double gain = peak > 0 ? r.volume * 32000 / peak : 0;
    std::vector<int16_t> samples(count);
    for (size_t i = 0; i < count; ++i)
        samples[i] = static_cast<int16_t>(std::lround(signal[i] * gain));
    return samples;
}

bool writeWav(const std::string& path, const std::vector<int16_t>& samples, int sampleRate) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    // Bytes go out lowest first, as RIFF requires, whatever the byte order of the host.
    const auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const auto u16 = [&](uint16_t v) {
        out.put(static_cast<char>(v & 0xFF));
        out.put(static_cast<char>(v >> 8));
    };
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte chunk header: 4 for WAVE, 24 for the fmt chunk and 8
    // for the data header make 36.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(sampleRate));
    // Bytes per second, at two bytes per mono sample: 22050 gives 44100.
    u32(static_cast<uint32_t>(sampleRate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (int16_t s : samples) u16(static_cast<uint16_t>(s));
    return static_cast<bool>(out);
}
