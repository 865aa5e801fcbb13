/*
 * Synthesises each sound from a table of recipes and encodes it in memory. A recipe mixes tones
 * and noise into the float buffer of a Synth, pcm() evens out the loudness, and encodeMp3() turns
 * the samples into bytes. Entries without a recipe function get their samples from music()
 * instead. Each file starts with a new Synth and therefore the same noise seed, so its bytes do
 * not depend on the files made before it.
 */
#include "DataFiles.h"

#include <lame/lame.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>

// The sounds: short synthesised effects and a few seconds of looping music per music file, encoded as
// mono 22050 Hz MP3. The noise comes from a fixed-seed generator, so every run gives the same bytes.

namespace assetgen {
namespace {

// Shared by the synthesiser and the encoder, which must agree, or pitch and length would change on
// playback.
constexpr int kRate = 22050;

enum class Wave { Sine, Square, Triangle, Bell };

// The length is fixed at construction, and tone() and noise() add to what is already there, so
// overlapping calls mix. Whatever runs past the end is cut off: a 0.25 s buffer holds 5512
// samples.
class Synth {
public:
    explicit Synth(double seconds) : samples(static_cast<size_t>(seconds * kRate), 0.0f) {}

    /// A tone gliding from f0 to f1 Hz, with a quick attack and an exponential-ish decay.
    void tone(double t0, double dur, double f0, double f1, double amp, Wave wave = Wave::Sine, double decay = 3.0) {
        double phase = 0.0;
        const size_t s0 = static_cast<size_t>(t0 * kRate);
        const size_t n = static_cast<size_t>(dur * kRate);
        for (size_t i = 0; i < n && s0 + i < samples.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double f = f0 + (f1 - f0) * (t / dur);
            // The phase is summed step by step because the frequency changes during a glide; sin(2
            // * pi * f * t) with a moving f would sweep too far.
            phase += 2.0 * M_PI * f / kRate;
            double v = 0.0;
            switch (wave) {
                case Wave::Sine: v = std::sin(phase); break;
                // Held at 0.6 instead of 1 because a square wave sounds louder than a sine of the
                // same height.
                case Wave::Square: v = std::sin(phase) > 0 ? 0.6 : -0.6; break;
                // asin(sin(x)) folds the phase into a zigzag between -pi/2 and pi/2, and 2/pi
                // scales that to the range -1 to 1.
                case Wave::Triangle: v = 2.0 / M_PI * std::asin(std::sin(phase)); break;
                // The overtones at 2.76 and 5.4 times the base are not whole multiples, which
                // gives the metallic ring.
                case Wave::Bell: v = std::sin(phase) + 0.4 * std::sin(phase * 2.76) + 0.2 * std::sin(phase * 5.4); break;
            }
            // Ramps of 5 ms at the start and 10 ms at the end keep the tone from clicking.
            const double attack = std::min(1.0, t / 0.005);
            const double release = std::min(1.0, (dur - t) / 0.01);
            // Decay is relative to the duration, so a value of 3 falls to about 5% at the end of a
            // tone of any length, and 0 holds the level.
            const double env = attack * release * std::exp(-decay * t / dur);
            samples[s0 + i] += static_cast<float>(v * amp * env);
        }
    }

    /// Filtered noise; `smooth` near 1 is dull (rumble), near 0 bright (hiss); `shape` gives the envelope.
    void noise(double t0, double dur, double amp, double smooth, const std::function<double(double)>& shape) {
        const size_t s0 = static_cast<size_t>(t0 * kRate);
        const size_t n = static_cast<size_t>(dur * kRate);
        double y = 0.0;
        for (size_t i = 0; i < n && s0 + i < samples.size(); ++i) {
            // The unsigned arithmetic wraps at 32 bits by design. The seed carries on from one
            // noise() call to the next, so reordering calls within a recipe changes the output
            // bytes.
            seed = seed * 1103515245u + 12345u;
            // Uses 16 of the middle bits, since the lowest bits of such a generator repeat
            // quickly, and maps 0 to 65535 onto -1 to just under 1.
            const double white = ((seed >> 8) & 0xFFFF) / 32768.0 - 1.0;
            y = smooth * y + (1.0 - smooth) * white;
            // The shape receives the position within the burst, from 0 up to just under 1, not
            // seconds.
            const double t = static_cast<double>(i) / n;
            // Smoothing weakens the noise, so the gain grows to make up for it: smooth = 0.9 gives
            // 10 * 0.3 = 3. The floor of 0.05 limits the factor to 20 before the 0.3.
            samples[s0 + i] += static_cast<float>(y * amp * shape(t) * (1.0 / std::max(0.05, 1.0 - smooth)) * 0.3);
        }
    }

    /// A note sequence: (start beat, length in beats, MIDI note); beat length in seconds.
    void melody(const std::vector<std::array<double, 3>>& notes, double beat, double amp, Wave wave, double decay) {
        for (const auto& n : notes) {
            // Note 69 is 440 Hz and 12 semitones double the frequency, so note 81 is 880 Hz.
            const double f = 440.0 * std::pow(2.0, (n[2] - 69.0) / 12.0);
            tone(n[0] * beat, n[1] * beat, f, f, amp, wave, decay);
        }
    }

    /// Scales to a peak of 0.8 and converts to 16-bit samples.
    std::vector<int16_t> pcm() const {
        // The small starting value prevents a division by zero when the buffer is silent.
        float peak = 0.0001f;
        for (float s : samples) peak = std::max(peak, std::fabs(s));
        std::vector<int16_t> out(samples.size());
        for (size_t i = 0; i < samples.size(); ++i) {
            // The loudest sample lands at about 26214 of 32767. Amplitudes in a recipe therefore
            // only set the balance within one sound, not its loudness against the others.
            out[i] = static_cast<int16_t>(std::lrint(samples[i] / peak * 0.8f * 32767.0f));
        }
        return out;
    }

private:
    std::vector<float> samples;
    uint32_t seed = 12345u;
};

std::vector<unsigned char> encodeMp3(const std::vector<int16_t>& pcm) {
    lame_global_flags* gf = lame_init();
    lame_set_num_channels(gf, 1);
    lame_set_in_samplerate(gf, kRate);
    lame_set_out_samplerate(gf, kRate);
    lame_set_mode(gf, MONO);
    lame_set_brate(gf, 48);
    lame_set_quality(gf, 5);
    // No info frame: it would carry the encoder's delay fields, which are fine, but nothing needs it.
    lame_set_bWriteVbrTag(gf, 0);
    // Applies the settings above, so it has to follow them and precede the first encode call.
    lame_init_params(gf);
    // The first two terms cover LAME's worst case for encoding this many samples, and the last
    // leaves room for the flush.
    std::vector<unsigned char> out(pcm.size() * 5 / 4 + 7200 + 16384);
    std::vector<int16_t> copy = pcm;
    const int n = lame_encode_buffer(gf, copy.data(), copy.data(), static_cast<int>(copy.size()), out.data(),
                                     static_cast<int>(out.size()));
    // A negative result is an error code and counts as no bytes.
    size_t used = n > 0 ? static_cast<size_t>(n) : 0;
    // The encoder still holds samples back at this point; without the flush the end of the sound
    // would be lost. Its bytes go right after those already written.
    const int m = lame_encode_flush(gf, out.data() + used, static_cast<int>(out.size() - used));
    used += m > 0 ? static_cast<size_t>(m) : 0;
    out.resize(used);
    lame_close(gf);
    return out;
}

// These envelopes take a position from 0 to 1. This one is silent at both ends and loudest in the
// middle, the next starts at full level and dies away, and flat() holds full level except for
// ramps over the first and last 5%.
double fadeInOut(double t) { return std::sin(M_PI * t); }
double decayOut(double t) { return std::pow(1.0 - t, 2.0); }
double flat(double t) { return std::min(1.0, std::min(t, 1.0 - t) * 20.0); }

// Notes in MIDI numbers. C5 = 72.
std::vector<std::array<double, 3>> arpeggio(std::initializer_list<double> notes, double step) {
    std::vector<std::array<double, 3>> v;
    double b = 0.0;
    for (double n : notes) {
        // Each note lasts two steps and so rings on under the next. With a step of 0.12 the notes
        // start at 0, 0.12, 0.24 and so on, each 0.24 long; the recipes pass a beat of 1.0, which
        // makes these seconds.
        v.push_back({b, step * 2.0, n});
        b += step;
    }
    return v;
}

// Two bars of a bouncy tune over a bass line, repeated; `key` transposes. Whole bars, so it loops.
Synth music(double bpm, int key, bool minorFeel) {
    const double beat = 60.0 / bpm;
    const int bars = 4;
    // Sixteen beats in all, which the note times below must fill exactly for the loop to join up.
    Synth s(bars * 4 * beat);
    // Semitones from the root to the chord's third. It alters only the off-beat stabs, not the
    // tune.
    const int third = minorFeel ? 3 : 4;
    const std::vector<std::array<double, 3>> tune = {
        {0, 1, 72.0}, {1, 1, 76.0}, {2, 1, 79.0}, {3, 1, 76.0}, {4, 1.5, 77.0}, {5.5, 0.5, 76.0}, {6, 2, 74.0},
        {8, 1, 72.0}, {9, 1, 74.0}, {10, 1, 76.0}, {11, 1, 79.0}, {12, 1, 81.0}, {13, 1, 79.0}, {14, 2, 72.0}};
    std::vector<std::array<double, 3>> shifted;
    for (auto n : tune) shifted.push_back({n[0], n[1], n[2] + key});
    s.melody(shifted, beat, 0.5, Wave::Triangle, 2.5);
    // One bass root for each bar, so there must be as many as there are bars.
    const double roots[] = {48, 53, 55, 48};
    for (int bar = 0; bar < bars; ++bar) {
        for (int b = 0; b < 4; ++b) {
            const double root = roots[bar] + key;
            // The bass alternates between the root and the fifth, 7 semitones up. In bar 1 with
            // key 0, beat 1 plays 53 + 7 = 60 at beat 5 of the loop.
            const double note = (b % 2 == 0) ? root : root + 7;
            s.melody({{bar * 4.0 + b, 0.9, note}}, beat, 0.35, Wave::Sine, 4.0);
            // Off-beat chord stabs.
            s.melody({{bar * 4.0 + b + 0.5, 0.4, root + 12 + third}}, beat, 0.12, Wave::Square, 6.0);
        }
        // A short noise tick on the first and third beat of each bar serves as percussion.
        s.noise(bar * 4 * beat, 0.05, 0.3, 0.2, decayOut);
        s.noise((bar * 4 + 2) * beat, 0.05, 0.3, 0.2, decayOut);
    }
    return s;
}

// The seconds give the buffer length, so make should finish its notes within them. An empty make
// selects looping music, and seconds is then not used.
struct Recipe {
    const char* path;
    double seconds;
    std::function<void(Synth&)> make;
};

std::vector<Recipe> recipes() {
    return {
        {"bwick/loading.mp3", 1.4, [](Synth& s) { s.melody(arpeggio({72, 76, 79, 84, 88}, 0.12), 1.0, 0.5, Wave::Bell, 3.0); }},
        {"sound/new/next.mp3", 0.25, [](Synth& s) { s.tone(0, 0.22, 600, 1100, 0.7, Wave::Sine, 2.0); }},
        {"sound/previous page.mp3", 0.25, [](Synth& s) { s.tone(0, 0.22, 1000, 550, 0.7, Wave::Sine, 2.0); }},
        {"sound/choose.mp3", 0.2, [](Synth& s) { s.tone(0, 0.15, 880, 1320, 0.8, Wave::Triangle, 4.0); }},
        {"sound/swish.mp3", 0.45, [](Synth& s) { s.noise(0, 0.45, 0.8, 0.6, fadeInOut); }},
        {"sound/new/start.mp3", 0.8, [](Synth& s) { s.melody(arpeggio({67, 72, 76, 79}, 0.1), 1.0, 0.5, Wave::Square, 3.0); }},
        {"sound/new/delete.mp3", 0.3, [](Synth& s) { s.tone(0, 0.28, 700, 250, 0.7, Wave::Triangle, 3.0); }},
        {"sound/new/add.mp3", 0.3, [](Synth& s) { s.tone(0, 0.25, 400, 900, 0.7, Wave::Triangle, 3.0); }},
        {"sound/new/reset.mp3", 0.45, [](Synth& s) {
             s.noise(0, 0.4, 0.6, 0.8, fadeInOut);
             s.tone(0, 0.4, 900, 300, 0.3, Wave::Sine, 2.0);
         }},
        {"sound/win.mp3", 1.4, [](Synth& s) {
             // The last note starts at beat 3, or 0.45 s, where the second melody adds two quieter
             // notes below it to end on a chord.
             s.melody({{0, 1, 72}, {1, 1, 76}, {2, 1, 79}, {3, 3, 84}}, 0.15, 0.5, Wave::Square, 2.0);
             s.melody({{3, 3, 76}, {3, 3, 79}}, 0.15, 0.25, Wave::Triangle, 2.0);
         }},
        {"sound/stir.mp3", 1.0, [](Synth& s) {
             // Four bursts of a quarter second fill the buffer, and each fades to silence where
             // the next begins, giving a pulsing sound without clicks.
             for (int i = 0; i < 4; ++i) s.noise(i * 0.25, 0.25, 0.5, 0.9, fadeInOut);
         }},
        {"sound/add_powder.mp3", 0.6, [](Synth& s) { s.noise(0, 0.6, 0.6, 0.5, decayOut); }},
        {"sound/add water.mp3", 0.9, [](Synth& s) {
             // The two remainders have different cycles, so the bubbles vary: number 5 glides from
             // 300 + 120 = 420 Hz to 900 + 80 = 980 Hz.
             for (int i = 0; i < 8; ++i) s.tone(i * 0.1, 0.08, 300 + 60 * (i % 3), 900 + 80 * (i % 4), 0.4);
         }},
        {"sound/egg.mp3", 0.25, [](Synth& s) {
             s.noise(0, 0.06, 1.0, 0.1, decayOut);
             s.noise(0.08, 0.05, 0.7, 0.1, decayOut);
         }},
        {"sound/lidcome.mp3", 0.35, [](Synth& s) {
             s.tone(0, 0.3, 220, 90, 0.8, Wave::Sine, 5.0);
             s.noise(0, 0.1, 0.4, 0.7, decayOut);
         }},
        {"sound/cupcakepan.mp3", 0.4, [](Synth& s) { s.tone(0, 0.38, 1800, 1750, 0.6, Wave::Bell, 6.0); }},
        {"sound/pour.mp3", 1.0, [](Synth& s) {
             s.noise(0, 1.0, 0.5, 0.85, flat);
             for (int i = 0; i < 6; ++i) s.tone(i * 0.16, 0.06, 500 + 50 * i, 700 + 40 * i, 0.2);
         }},
        {"sound/baking.mp3", 1.0, [](Synth& s) {
             // With decay 0 both hums stay level for the whole second, apart from the short ramps
             // at the ends.
             s.tone(0, 1.0, 110, 110, 0.5, Wave::Triangle, 0.0);
             s.tone(0, 1.0, 220, 220, 0.2, Wave::Sine, 0.0);
         }},
        {"sound/dingzi.mp3", 1.2, [](Synth& s) { s.tone(0, 1.2, 1568, 1568, 0.7, Wave::Bell, 4.0); }},
        {"sound/good.mp3", 0.6, [](Synth& s) { s.melody({{0, 1, 79}, {1, 2, 84}}, 0.15, 0.6, Wave::Triangle, 2.5); }},
        {"sound/bakingfaild.mp3", 1.1, [](Synth& s) {
             s.melody({{0, 1, 67}, {1, 1, 66}, {2, 1, 65}, {3, 3, 64}}, 0.18, 0.5, Wave::Square, 1.5);
         }},
        {"sound/failed.mp3", 1.0, [](Synth& s) {
             s.melody({{0, 1, 64}, {1, 1, 63}, {2, 3, 62}}, 0.2, 0.5, Wave::Triangle, 1.5);
         }},
        {"sound/close oven.mp3", 0.35, [](Synth& s) {
             s.tone(0, 0.3, 160, 70, 0.8, Wave::Square, 6.0);
             s.noise(0, 0.08, 0.5, 0.5, decayOut);
         }},
        {"sound/add cream.mp3", 0.8, [](Synth& s) {
             s.noise(0, 0.8, 0.4, 0.93, flat);
             s.tone(0, 0.8, 180, 240, 0.15, Wave::Sine, 0.0);
         }},
        {"sound/decoration1 .mp3", 0.7, [](Synth& s) { s.melody(arpeggio({84, 88, 91, 96}, 0.07), 1.0, 0.4, Wave::Bell, 3.0); }},
        {"sound/ready.mp3", 0.7, [](Synth& s) { s.melody({{0, 1, 72}, {2, 1, 72}}, 0.15, 0.6, Wave::Square, 1.0); }},
        {"sound/go.mp3", 0.5, [](Synth& s) { s.tone(0, 0.45, 1046, 1046, 0.7, Wave::Square, 1.5); }},
        {"sound/clock.mp3", 1.0, [](Synth& s) {
             // Two ticks half a second apart in a one-second buffer keep an even beat when the
             // sound is repeated.
             s.tone(0.0, 0.05, 2000, 2000, 0.6, Wave::Sine, 8.0);
             s.tone(0.5, 0.05, 1500, 1500, 0.6, Wave::Sine, 8.0);
         }},
        {"sound/manSound.mp3", 0.8, [](Synth& s) {
             // A cheerful "yay": a voice-like glide with formant-ish harmonics.
             s.tone(0, 0.7, 260, 420, 0.5, Wave::Triangle, 1.0);
             // This and the next tone run at three and five times the first one's frequencies, at
             // both ends of the glide, so they stay in tune with it throughout.
             s.tone(0, 0.7, 780, 1260, 0.2, Wave::Sine, 1.0);
             s.tone(0, 0.7, 1300, 2100, 0.1, Wave::Sine, 1.0);
         }},
        {"sound/can-you-feel-it.mp3", 0.0, nullptr},
        {"sound/sunny-advert.mp3", 0.0, nullptr},
    };
}

}  // namespace

// The result keeps the order of the recipe table.
std::vector<SoundFile> soundFiles(unsigned threads) {
    (void)threads;
    std::vector<SoundFile> out;
    for (const Recipe& r : recipes()) {
        SoundFile f;
        f.path = r.path;
        if (r.make) {
            Synth s(r.seconds);
            r.make(s);
            f.mp3 = encodeMp3(s.pcm());
            f.seconds = r.seconds;
        } else {
            // The two music files share one tune: the title plays at 132 beats a minute, the other
            // at 112 and 5 semitones higher.
            const bool title = f.path == "sound/can-you-feel-it.mp3";
            Synth s = music(title ? 132.0 : 112.0, title ? 0 : 5, false);
            f.mp3 = encodeMp3(s.pcm());
            // Repeats the length computed in music(), four bars of four beats, so the two must
            // change together. It gives about 7.27 s for the title and 8.57 s for the other.
            f.seconds = 4 * 4 * 60.0 / (title ? 132.0 : 112.0);
        }
        out.push_back(std::move(f));
    }
    return out;
}

}  // namespace assetgen
