// soundgen: synthesises the game's sound effects and its music loop as 16-bit mono WAV files.
//
//   soundgen OUTPUT_FOLDER
//
// Everything is made from sines, filtered noise and envelopes with a fixed seed, so a rerun
// writes the same bytes. Run it once after changing a sound and commit what it writes.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kTau = 2 * std::numbers::pi;

using Buffer = std::vector<float>;

int Samples(double seconds) {
  return static_cast<int>(std::lround(seconds * kRate));
}

double NoteHz(int midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Fixed-seed white noise in [-1, 1].
class Noise {
 public:
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<float>(static_cast<double>(state_ >> 11) / 4503599627370496.0 - 1.0);
  }

 private:
  uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

// Chamberlin state-variable filter; the band output gives the airy whoosh.
class Svf {
 public:
  float Band(float in, double cutoffHz, double q) {
    double f = 2 * std::sin(std::numbers::pi * std::min(cutoffHz, kRate / 6.0) / kRate);
    low_ += f * band_;
    double high = in - low_ - band_ / q;
    band_ += f * high;
    return static_cast<float>(band_);
  }
  float Low(float in, double cutoffHz) {
    Band(in, cutoffHz, 0.7);
    return static_cast<float>(low_);
  }

 private:
  double low_ = 0, band_ = 0;
};

// Attack-then-exponential-decay envelope, smooth at both ends.
double Pluck(double t, double attack, double decay) {
  if (t < 0) return 0;
  if (t < attack) return std::sin(0.5 * std::numbers::pi * t / attack);
  return std::exp(-(t - attack) / decay);
}

// A bell-like tone: a few partials, higher ones dying sooner.
void AddBell(Buffer& out, double start, double hz, double amp, double decay, bool wrap = false) {
  const double partials[][2] = {{1, 1.0}, {2, 0.35}, {3, 0.12}, {4.2, 0.05}};
  int first = Samples(start);
  int length = Samples(decay * 7);
  for (int i = 0; i < length; ++i) {
    double t = static_cast<double>(i) / kRate;
    double v = 0;
    for (auto& p : partials) {
      v += p[1] * std::sin(kTau * hz * p[0] * t) * Pluck(t, 0.004, decay / p[0]);
    }
    int at = first + i;
    if (wrap) at %= static_cast<int>(out.size());
    if (at >= 0 && at < static_cast<int>(out.size())) out[at] += static_cast<float>(amp * v);
  }
}

// A soft brass-like note for the fanfare: odd and even harmonics rolled off, slow swell.
void AddHorn(Buffer& out, double start, double hz, double seconds, double amp) {
  int first = Samples(start);
  int length = Samples(seconds + 0.25);
  for (int i = 0; i < length && first + i < static_cast<int>(out.size()); ++i) {
    double t = static_cast<double>(i) / kRate;
    double env = std::min(1.0, t / 0.03);
    if (t > seconds) env *= std::exp(-(t - seconds) / 0.07);
    double brightness = 0.55 + 0.45 * std::min(1.0, t / 0.08);
    double v = 0;
    for (int h = 1; h <= 6; ++h) v += std::pow(brightness, h) / h * std::sin(kTau * hz * h * t);
    out[first + i] += static_cast<float>(amp * env * v);
  }
}

// Scales to the given peak and fades both ends over a few milliseconds so nothing clicks.
void Finish(Buffer& b, double peak, double fadeSeconds = 0.003) {
  float max = 0;
  for (float s : b) max = std::max(max, std::fabs(s));
  if (max > 0) {
    for (float& s : b) s = static_cast<float>(s * peak / max);
  }
  int fade = std::min(Samples(fadeSeconds), static_cast<int>(b.size()) / 2);
  for (int i = 0; i < fade; ++i) {
    float g = static_cast<float>(i) / fade;
    b[i] *= g;
    b[b.size() - 1 - i] *= g;
  }
}

bool WriteWav(const std::string& path, const Buffer& b) {
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  uint32_t dataBytes = static_cast<uint32_t>(b.size() * 2);
  out.write("RIFF", 4);
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  for (float s : b) {
    auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
    u16(static_cast<uint16_t>(v));
  }
  return static_cast<bool>(out);
}

// A soft wooden click: a damped low tone under a puff of dark noise.
Buffer BlockMove() {
  Buffer b(Samples(0.09));
  Noise noise;
  Svf lp;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double tone = std::sin(kTau * 520 * t) * Pluck(t, 0.002, 0.018);
    double puff = lp.Low(noise.Next(), 1800) * Pluck(t, 0.001, 0.008);
    b[i] = static_cast<float>(0.8 * tone + 0.6 * puff);
  }
  Finish(b, 0.45);
  return b;
}

// Air rushing past: band-passed noise sweeping up, swelling then fading.
Buffer MoveOut() {
  Buffer b(Samples(0.55));
  Noise noise;
  Svf bp;
  for (size_t i = 0; i < b.size(); ++i) {
    double u = static_cast<double>(i) / b.size();
    double cutoff = 350 * std::pow(2000.0 / 350.0, u);
    double env = std::pow(std::sin(std::numbers::pi * u), 1.6);
    b[i] = static_cast<float>(bp.Band(noise.Next(), cutoff, 1.8) * env);
  }
  Finish(b, 0.4);
  return b;
}

// Rising major arpeggio with a sparkle on top.
Buffer Complete() {
  Buffer b(Samples(1.4));
  const int notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
  for (int i = 0; i < 4; ++i) AddBell(b, 0.09 * i, NoteHz(notes[i]), 1.0, 0.18 + 0.05 * i);
  AddBell(b, 0.36, NoteHz(88), 0.35, 0.25);  // E6
  AddBell(b, 0.36, NoteHz(91), 0.25, 0.3);   // G6
  Finish(b, 0.5, 0.02);
  return b;
}

// Two pickup notes and a held major chord.
Buffer CongratsReward() {
  Buffer b(Samples(1.9));
  AddHorn(b, 0.00, NoteHz(67), 0.11, 1.0);  // G4
  AddHorn(b, 0.15, NoteHz(67), 0.11, 1.0);
  AddHorn(b, 0.30, NoteHz(72), 0.9, 0.9);  // C5 E5 G5
  AddHorn(b, 0.30, NoteHz(76), 0.9, 0.7);
  AddHorn(b, 0.30, NoteHz(79), 0.9, 0.6);
  AddHorn(b, 0.30, NoteHz(60), 0.9, 0.5);  // C4 under it
  AddBell(b, 0.30, NoteHz(84), 0.25, 0.35);
  Finish(b, 0.5, 0.03);
  return b;
}

// A low body with its pitch falling, plus the scrape of contact.
Buffer BlockDrop() {
  Buffer b(Samples(0.3));
  Noise noise;
  Svf lp;
  double phase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double hz = 55 + 70 * std::exp(-t / 0.03);
    phase += kTau * hz / kRate;
    double body = std::sin(phase) * Pluck(t, 0.002, 0.07);
    double contact = lp.Low(noise.Next(), 900) * Pluck(t, 0.001, 0.012);
    b[i] = static_cast<float>(body + 0.7 * contact);
  }
  Finish(b, 0.55);
  return b;
}

Buffer StarPing() {
  Buffer b(Samples(0.6));
  AddBell(b, 0, NoteHz(93), 1.0, 0.12);  // A6
  AddBell(b, 0, NoteHz(100), 0.3, 0.08);
  Finish(b, 0.4, 0.02);
  return b;
}

Buffer ButtonTap() {
  Buffer b(Samples(0.05));
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    b[i] = static_cast<float>(std::sin(kTau * 1100 * t) * Pluck(t, 0.0015, 0.008));
  }
  Finish(b, 0.35);
  return b;
}

// Eight bars at 96 beats a minute (20 s): warm pad chords, a bass note per bar and a quiet
// plucked arpeggio. Notes ringing past the end are folded back onto the start, so the loop
// joins without a seam.
Buffer Music() {
  constexpr double kBeat = 60.0 / 96.0;
  constexpr int kBars = 8;
  Buffer b(Samples(kBars * 4 * kBeat));
  const int n = static_cast<int>(b.size());
  // C, Am, F, G, C, Em, F, G; each chord as root plus three pad notes.
  const int chords[kBars][4] = {{48, 60, 64, 67}, {45, 60, 64, 69}, {41, 60, 65, 69},
                                {43, 59, 62, 67}, {48, 60, 64, 67}, {40, 59, 64, 67},
                                {41, 60, 65, 69}, {43, 59, 62, 67}};
  const double barSamples = 4 * kBeat * kRate;
  for (int bar = 0; bar < kBars; ++bar) {
    // Pad: each bar's chord swells in over the previous one and fades out over the next.
    const int start = static_cast<int>(bar * barSamples - 0.5 * kRate);
    const int length = static_cast<int>(barSamples + 1.0 * kRate);
    for (int i = 0; i < length; ++i) {
      double t = static_cast<double>(i) / kRate;
      double u = static_cast<double>(i) / length;
      double env = std::pow(std::sin(std::numbers::pi * u), 2);
      double v = 0;
      for (int k = 1; k < 4; ++k) {
        double hz = NoteHz(chords[bar][k]);
        v += std::sin(kTau * hz * t) + 0.2 * std::sin(kTau * 2 * hz * t + 0.3 * k);
        v += 0.6 * std::sin(kTau * hz * 1.003 * t + k);  // slight detune for warmth
      }
      int at = ((start + i) % n + n) % n;
      b[at] += static_cast<float>(0.05 * env * v);
    }
    // Bass on beats one and three.
    for (int beat : {0, 2}) {
      double at = (bar * 4 + beat) * kBeat;
      double hz = NoteHz(chords[bar][0]);
      int first = Samples(at);
      int length2 = Samples(1.4);
      for (int i = 0; i < length2; ++i) {
        double t = static_cast<double>(i) / kRate;
        double v =
            (std::sin(kTau * hz * t) + 0.25 * std::sin(kTau * 2 * hz * t)) * Pluck(t, 0.015, 0.45);
        b[(first + i) % n] += static_cast<float>(0.16 * v);
      }
    }
    // Arpeggio in eighth notes over the chord, an octave up, quieter on off-beats.
    const int pattern[] = {1, 2, 3, 2, 1, 2, 3, 2};
    for (int step = 0; step < 8; ++step) {
      int note = chords[bar][pattern[step]] + 12;
      double amp = step % 2 == 0 ? 0.09 : 0.06;
      AddBell(b, (bar * 4 + step * 0.5) * kBeat, NoteHz(note), amp, 0.22, true);
    }
  }
  // No end fades: the folded tails make the end meet the start.
  float max = 0;
  for (float s : b) max = std::max(max, std::fabs(s));
  for (float& s : b) s *= 0.35f / max;
  return b;
}

// A bright rising chime with a breath of air: one cleared line.
Buffer LineClear() {
  Buffer b(Samples(0.5));
  AddBell(b, 0.00, NoteHz(79), 0.8, 0.14);  // G5
  AddBell(b, 0.05, NoteHz(84), 0.7, 0.16);  // C6
  AddBell(b, 0.10, NoteHz(88), 0.5, 0.2);   // E6
  Noise noise;
  Svf bp;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    b[i] += static_cast<float>(0.25 * bp.Band(noise.Next(), 3000 + 6000 * t, 1.2) *
                               Pluck(t, 0.005, 0.08));
  }
  Finish(b, 0.45, 0.01);
  return b;
}

// A soft descending pair: no more room.
Buffer OutOfMove() {
  Buffer b(Samples(0.9));
  AddHorn(b, 0.0, NoteHz(64), 0.25, 0.8);  // E4
  AddHorn(b, 0.28, NoteHz(60), 0.5, 0.8);  // C4
  Finish(b, 0.45, 0.03);
  return b;
}

// A low boom: a thump falling in pitch under a burst of dark noise.
Buffer BombExp() {
  Buffer b(Samples(0.8));
  Noise noise;
  Svf lp;
  double phase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double hz = 40 + 110 * std::exp(-t / 0.06);
    phase += kTau * hz / kRate;
    double thump = std::sin(phase) * Pluck(t, 0.003, 0.25);
    double blast = lp.Low(noise.Next(), 600 + 2400 * std::exp(-t / 0.1)) * Pluck(t, 0.002, 0.3);
    b[i] = static_cast<float>(thump + 0.9 * blast);
  }
  Finish(b, 0.6, 0.02);
  return b;
}

// A short sharp crack, played three times in a row by the row blast.
Buffer Dynamite() {
  Buffer b(Samples(0.25));
  Noise noise;
  Svf bp;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double crack = bp.Band(noise.Next(), 1800, 0.9) * Pluck(t, 0.001, 0.05);
    double body = std::sin(kTau * 90 * t) * Pluck(t, 0.002, 0.06);
    b[i] = static_cast<float>(crack + 0.6 * body);
  }
  Finish(b, 0.55, 0.01);
  return b;
}

// A buzzing zap: a square-ish tone sliding down, with a crackle.
Buffer Electric() {
  Buffer b(Samples(0.6));
  Noise noise;
  double phase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double hz = 900 * std::exp(-t / 0.25) + 120;
    phase += kTau * hz / kRate;
    double buzz = std::tanh(4 * std::sin(phase)) * Pluck(t, 0.003, 0.2);
    double crackle = (noise.Next() > 0.9 ? 1.0 : 0.0) * Pluck(t, 0.001, 0.15);
    b[i] = static_cast<float>(0.5 * buzz + 0.4 * crackle);
  }
  Finish(b, 0.45, 0.01);
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen OUTPUT_FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  struct Item {
    const char* name;
    Buffer (*make)();
  };
  const Item items[] = {{"block_move", BlockMove}, {"move_out", MoveOut},
                        {"complete", Complete},    {"congrats_reward", CongratsReward},
                        {"block_drop", BlockDrop}, {"star_ping", StarPing},
                        {"button_tap", ButtonTap}, {"music", Music},
                        {"line_clear", LineClear}, {"out_of_move", OutOfMove},
                        {"bomb_exp", BombExp},     {"dynamite", Dynamite},
                        {"electric", Electric}};
  for (const Item& item : items) {
    std::string path = folder + "/" + item.name + ".wav";
    Buffer b = item.make();
    if (!WriteWav(path, b)) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s: %.2f s\n", path.c_str(), static_cast<double>(b.size()) / kRate);
  }
  return 0;
}
