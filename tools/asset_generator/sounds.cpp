/*
 * Synthesises each game sound as a vector of doubles at RATE samples per second, then scales,
 * fades and writes it as a WAV file. The building blocks are the attack-decay envelope, add_bell
 * for sums of sine partials placed at a start time, the Biquad filter for shaped noise and
 * resonance, and mix_in for laying one buffer into another. add_bell and mix_in grow their target
 * as needed, so a sound may start from an empty vector. write_sounds builds every sound first,
 * then runs finish before write_wav on each, because write_wav clamps to ±1 and expects normalised
 * samples.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <stdexcept>

#include "canvas.hpp"
#include "generator.hpp"

// The game's sounds, synthesised: 16-bit PCM, mono, 22050 Hz. Every sound starts from silence, has a
// soft attack and fades out at its end, so that nothing clicks.
namespace assets {
namespace {

constexpr int RATE = 22050;
constexpr double TAU = 2 * std::numbers::pi;

using Samples = std::vector<double>;

// Truncates toward zero: 0.085 s gives 1874 samples (from 1874.25), and 0.01 s gives 220.
int samples_for(double seconds) { return static_cast<int>(seconds * RATE); }

// Attack, then exponential decay with time constant `decay`.
double envelope(double t, double attack, double decay) {
  // Negative t gives silence; during the attack the level rises linearly from 0 to 1, then falls
  // to 1/e after `decay` more seconds: attack 0.005 and decay 0.16 give about 0.37 at t = 0.165.
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

struct Note {
  double freq;
  double start;
  double length;
  double attack;
  double decay;
  double volume;
};

// A bell-like voice: the fundamental with a few quieter, faster-fading overtones.
void add_bell(Samples& out, const Note& n, std::initializer_list<std::pair<double, double>> partials) {
  // Grows `out` so the note fits, so a note may extend a sound or start past its end: start 0.14 s
  // and length 0.6 s need 3087 + 13230 samples.
  const int first = samples_for(n.start), count = samples_for(n.length);
  if (out.size() < static_cast<size_t>(first + count)) out.resize(first + count);
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / RATE;
    double v = 0;
    int k = 0;
    for (const auto& [ratio, level] : partials) {
      // The k-th listed partial decays with time constant decay / (1 + 0.8k): 1.8 times faster for
      // the second, 2.6 times for the third.
      v += level * std::sin(TAU * n.freq * ratio * t) * envelope(t, n.attack, n.decay / (1 + k * 0.8));
      ++k;
    }
    // Notes are cut at their length; a short fade there keeps the cut silent.
    const double tail = std::min(1.0, static_cast<double>(count - i) / samples_for(0.01));
    // Adds rather than overwrites, so overlapping notes sum; finish later rescales the total.
    out[first + i] += v * n.volume * tail;
  }
}

// Two-pole, two-zero filter in direct form I: x1_ and x2_ hold the last inputs, y1_ and y2_ the
// last outputs. The default coefficients pass input through unchanged until bandpass or lowpass
// sets them.
class Biquad {
 public:
  void bandpass(double freq, double q) {
    // Dividing by a0 up front keeps operator() free of division; with b1 zero and b2 equal to -b0,
    // the band-pass gain at DC is 0.
    const double w = TAU * freq / RATE, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    b0_ = alpha / a0, b1_ = 0, b2_ = -alpha / a0;
    a1_ = -2 * std::cos(w) / a0, a2_ = (1 - alpha) / a0;
  }
  void lowpass(double freq, double q) {
    const double w = TAU * freq / RATE, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
    b0_ = (1 - c) / 2 / a0, b1_ = (1 - c) / a0, b2_ = (1 - c) / 2 / a0;
    a1_ = -2 * c / a0, a2_ = (1 - alpha) / a0;
  }
  double operator()(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return y;
  }

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

Samples footstep() {
  Samples out(samples_for(0.085));
  Rng rng(1);
  Biquad filter;
  filter.lowpass(520, 0.9);
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    // Phase is accumulated rather than computed as freq * t, so the falling pitch, 110 Hz down to
    // 70 Hz, sweeps without jumps.
    phase += TAU * (110 - 40 * t / 0.085) / RATE;
    out[i] = filter(rng.range(-1, 1)) * envelope(t, 0.004, 0.018) * 1.6 + std::sin(phase) * envelope(t, 0.003, 0.025);
  }
  return out;
}

// Pitch is 1500 Hz times 0.3^(t/0.32), reaching 450 Hz at the end, with a 3% wobble at 28 Hz and a
// second voice 1.5 times higher.
Samples laser() {
  Samples out(samples_for(0.32));
  double phase = 0, fifth = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double freq = 1500 * std::pow(0.3, t / 0.32) * (1 + 0.03 * std::sin(TAU * 28 * t));
    phase += TAU * freq / RATE;
    fifth += TAU * freq * 1.5 / RATE;
    out[i] = (std::sin(phase) + 0.35 * std::sin(fifth)) * envelope(t, 0.006, 0.11);
  }
  // Sparkles on top.
  add_bell(out, {2637, 0.0, 0.15, 0.002, 0.04, 0.25}, {{1, 1}});
  add_bell(out, {3136, 0.05, 0.15, 0.002, 0.04, 0.2}, {{1, 1}});
  return out;
}

// A wooden creak: a train of short resonant knocks whose rate rises, like a hinge turning.
Samples creak(double seconds, double rate_from, double rate_to, double pitch) {
  Samples out(samples_for(seconds));
  Biquad body;
  body.bandpass(pitch, 6);
  double next_pulse = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    double x = 0;
    // Each crossing of next_pulse feeds a one-sample impulse to the resonator; the gap is the
    // inverse of a rate moving linearly from rate_from to rate_to, e.g. 1/35 s, about 29 ms, at
    // first for door_open.
    if (t >= next_pulse) {
      x = 1;
      next_pulse += 1 / (rate_from + (rate_to - rate_from) * t / seconds);
    }
    // A half-sine over the whole duration, 0 at both ends, shapes loudness in place of envelope().
    const double swell = std::sin(std::numbers::pi * t / seconds);
    out[i] = body(x) * swell * 3;
  }
  return out;
}

Samples thud(double seconds, double freq, double decay) {
  Samples out(samples_for(seconds));
  Rng rng(7);
  Biquad filter;
  filter.lowpass(380, 0.8);
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    phase += TAU * freq * (1 - 0.3 * t / seconds) / RATE;
    out[i] = (std::sin(phase) + filter(rng.range(-1, 1)) * 1.2) * envelope(t, 0.003, decay);
  }
  return out;
}

// Adds `in`, scaled by `volume`, starting `at` seconds into `out`; door_open's creak starts at
// sample 882.
void mix_in(Samples& out, const Samples& in, double at, double volume) {
  const size_t first = static_cast<size_t>(samples_for(at));
  if (out.size() < first + in.size()) out.resize(first + in.size());
  for (size_t i = 0; i < in.size(); ++i) out[first + i] += in[i] * volume;
}

Samples door_open() {
  Samples out;
  add_bell(out, {2200, 0, 0.06, 0.001, 0.01, 0.12}, {{1, 1}, {1.6, 0.5}});  // the latch
  mix_in(out, creak(0.42, 35, 75, 900), 0.04, 0.9);
  return out;
}

Samples door_close() {
  Samples out = thud(0.3, 75, 0.06);
  add_bell(out, {2400, 0.07, 0.08, 0.001, 0.012, 0.35}, {{1, 1}, {1.5, 0.5}});  // the latch falls in
  return out;
}

Samples book() {
  Samples out(samples_for(0.22));
  Rng rng(3);
  Biquad filter;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    filter.bandpass(1200 + 3500 * t / 0.22, 1.4);
    out[i] = filter(rng.range(-1, 1)) * std::pow(std::sin(std::numbers::pi * t / 0.22), 2) * 2.2;
  }
  add_bell(out, {1318.5, 0.16, 0.6, 0.004, 0.18, 0.45}, {{1, 1}, {2.76, 0.3}, {5.4, 0.12}});
  return out;
}

Samples ok() {
  Samples out;
  add_bell(out, {659.25, 0, 0.5, 0.005, 0.16, 0.5}, {{1, 1}, {2, 0.35}, {3, 0.12}});
  add_bell(out, {987.77, 0.14, 0.6, 0.005, 0.2, 0.5}, {{1, 1}, {2, 0.35}, {3, 0.12}});
  return out;
}

Samples lose() {
  Samples out;
  const double notes[] = {392.0, 329.63, 261.63};
  for (int i = 0; i < 3; ++i)
    add_bell(out, {notes[i], i * 0.22, i == 2 ? 0.65 : 0.4, 0.02, i == 2 ? 0.25 : 0.12, 0.45},
             {{1, 1}, {2, 0.2}, {3, 0.08}});
  return out;
}

Samples simon_tone(double freq) {
  Samples out(samples_for(0.4));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double swell = std::min(1.0, t / 0.01) * std::min(1.0, (0.4 - t) / 0.09) * (1 - 0.25 * t / 0.4);
    out[i] = (std::sin(TAU * freq * t) + 0.3 * std::sin(TAU * 2 * freq * t) + 0.1 * std::sin(TAU * 3 * freq * t)) *
             swell;
  }
  return out;
}

// Scales to the given peak and fades the last milliseconds to silence.
void finish(Samples& s, double peak) {
  double max = 0;
  for (double v : s) max = std::max(max, std::abs(v));
  // A silent buffer would make peak / max divide by zero, so it is rejected.
  if (max == 0) throw std::logic_error("silent sound");
  // The fade covers 176 samples, or the whole buffer if shorter; a sample there is scaled by (size
  // - i) / fade, so the last keeps 1/176.
  const size_t fade = std::min(s.size(), static_cast<size_t>(samples_for(0.008)));
  for (size_t i = 0; i < s.size(); ++i) {
    s[i] *= peak / max;
    if (i + fade >= s.size()) s[i] *= static_cast<double>(s.size() - i) / static_cast<double>(fade);
  }
}

void put_le(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

void write_wav(const std::filesystem::path& file, const Samples& s) {
  std::ofstream out(file, std::ios::binary);
  // Two bytes per mono 16-bit sample; the RIFF size counts the 36 header bytes after that field
  // plus the data.
  const auto data_bytes = static_cast<std::uint32_t>(s.size() * 2);
  out << "RIFF";
  put_le(out, 36 + data_bytes, 4);
  out << "WAVEfmt ";
  put_le(out, 16, 4);
  put_le(out, 1, 2);  // PCM
  put_le(out, 1, 2);  // mono
  put_le(out, RATE, 4);
  put_le(out, RATE * 2, 4);
  put_le(out, 2, 2);
  put_le(out, 16, 2);
  out << "data";
  put_le(out, data_bytes, 4);
  for (double v : s) {
    // Clamping keeps overshoot from wrapping the int16; -1.0 maps to -32767, and the cast to
    // uint16 writes the two's-complement bits.
    const auto q = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
    put_le(out, static_cast<std::uint16_t>(q), 2);
  }
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

Summary write_sounds(const std::filesystem::path& res) {
  struct Sound {
    const char* file;
    Samples samples;
    double peak;
  };
  Sound sounds[] = {
      {"footstep.wav", footstep(), 0.45},       {"laser.wav", laser(), 0.6},
      {"door_open.wav", door_open(), 0.6},      {"door_close.wav", door_close(), 0.7},
      {"book.wav", book(), 0.6},                {"ok.wav", ok(), 0.65},
      {"lose.wav", lose(), 0.6},
      // The Simon fields, named by column and row from the bottom left: the top row sounds higher.
      {"simon_01.wav", simon_tone(329.63), 0.6}, {"simon_11.wav", simon_tone(277.18), 0.6},
      {"simon_00.wav", simon_tone(220.0), 0.6},  {"simon_10.wav", simon_tone(164.81), 0.6},
  };
  const auto folder = res / "sounds";
  std::filesystem::create_directories(folder);
  Summary summary;
  for (Sound& s : sounds) {
    finish(s.samples, s.peak);
    write_wav(folder / s.file, s.samples);
    // Truncated to whole milliseconds: the 1874 footstep samples give 84 ms.
    summary.push_back(std::string("sounds/") + s.file + ": " +
                      std::to_string(static_cast<int>(s.samples.size() * 1000 / RATE)) + " ms");
  }
  return summary;
}

}  // namespace assets
