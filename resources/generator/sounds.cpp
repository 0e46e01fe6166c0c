// Sounds are built in doubles from oscillators, filtered noise and envelopes, then
// faded in and out over a few milliseconds so that neither end clicks.
#include "resources/generator/sounds.h"

#include <cmath>
#include <vector>

#include "resources/generator/det_math.h"
#include "resources/generator/noise.h"

namespace orvanel::art {
namespace {

using Signal = std::vector<double>;

// Raised-cosine ramps at both ends; the first and last samples become silence.
void fadeEnds(Signal& s, int sampleRate, double inSeconds, double outSeconds) {
  const int n = static_cast<int>(s.size());
  const int in = static_cast<int>(inSeconds * sampleRate), out = static_cast<int>(outSeconds * sampleRate);
  for (int i = 0; i < n; ++i) {
    double g = 1;
    if (i < in) g *= 0.5 - 0.5 * dcos(kPi * i / in);
    if (i >= n - out) g *= 0.5 - 0.5 * dcos(kPi * (n - 1 - i) / out);
    s[static_cast<std::size_t>(i)] *= g;
  }
}

// Scales the loudest sample to `peak`.
void normalise(Signal& s, double peak) {
  double m = 0;
  for (double v : s) m = std::fmax(m, std::fabs(v));
  if (m > 0) for (double& v : s) v *= peak / m;
}

Bytes to8Bit(const Signal& s) {
  Bytes out;
  for (double v : s) out.push_back(static_cast<std::uint8_t>(std::floor(128 + 127 * std::fmax(-1, std::fmin(1, v)) + 0.5)));
  return out;
}

Bytes toStereo16(const Signal& left, const Signal& right) {
  Bytes out;
  for (std::size_t i = 0; i < left.size(); ++i) {
    for (double v : {left[i], right[i]}) {
      const auto q = static_cast<std::int16_t>(std::floor(32767 * std::fmax(-1, std::fmin(1, v)) + 0.5));
      const auto u = static_cast<std::uint16_t>(q);
      out.push_back(static_cast<std::uint8_t>(u));
      out.push_back(static_cast<std::uint8_t>(u >> 8));
    }
  }
  return out;
}

// A state-variable filter; band() gives the band-pass output.
class Resonator {
 public:
  double band(double in, double freq, double q, double sampleRate) {
    const double f = 2 * dsin(kPi * std::fmin(freq, sampleRate / 6) / sampleRate);
    low_ += f * band_;
    const double high = in - low_ - band_ / q;
    band_ += f * high;
    return band_;
  }
  double low() const { return low_; }

 private:
  double low_ = 0, band_ = 0;
};

}  // namespace

Bytes MakePhaserWav() {
  const int rate = 22050, n = kPhaserBytes;
  Signal s(static_cast<std::size_t>(n));
  Rng rng(0x50a5e7);
  double phase1 = 0, phase2 = 0, phase3 = 0, crackle = 0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    // The beam's hum: a buzzy fundamental that sags a little, a whine above it, and a
    // fast wobble that makes it throb like an energy beam.
    const double f = 196 - 18 * t + 6 * dsin(2 * kPi * 5.5 * t);
    phase1 += 2 * kPi * f / rate;
    phase2 += 2 * kPi * (f * 4.02) / rate;
    phase3 += 2 * kPi * 31 / rate;
    double buzz = 0;
    for (int h = 1; h <= 6; ++h) buzz += dsin(phase1 * h) / h;  // a soft sawtooth
    const double whine = dsin(phase2) * (0.35 + 0.15 * dsin(2 * kPi * 3 * t));
    const double throb = 0.75 + 0.25 * dsin(phase3);
    crackle = 0.7 * crackle + 0.3 * (rng.uniform() * 2 - 1);
    const double sustain = t < 1.15 ? 1 : dexp(-(t - 1.15) * 5.5);
    s[static_cast<std::size_t>(i)] = (0.55 * buzz * throb + 0.3 * whine + 0.18 * crackle) * sustain;
  }
  normalise(s, 0.85);
  fadeEnds(s, rate, 0.02, 0.12);
  return EncodeWav(1, rate, 8, to8Bit(s));
}

Bytes MakeExplodeWav() {
  const int rate = 44100, frames = kExplodeBytes / 4;
  Signal left(static_cast<std::size_t>(frames)), right(static_cast<std::size_t>(frames));
  Rng rng(0xb1a57);
  double lowL = 0, lowR = 0, rumbleL = 0, rumbleR = 0, thumpPhase = 0;
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double common = rng.uniform() * 2 - 1;
    const double nl = 0.6 * common + 0.4 * (rng.uniform() * 2 - 1);
    const double nr = 0.6 * common + 0.4 * (rng.uniform() * 2 - 1);
    // The blast darkens as it dies: the noise filter closes over time.
    const double k = 0.02 + 0.5 * dexp(-t * 9);
    lowL += k * (nl - lowL);
    lowR += k * (nr - lowR);
    rumbleL += 0.01 * (lowL - rumbleL);
    rumbleR += 0.01 * (lowR - rumbleR);
    thumpPhase += 2 * kPi * (38 + 70 * dexp(-t * 12)) / rate;
    const double thump = dsin(thumpPhase) * dexp(-t * 6);
    const double crack = (rng.uniform() < 0.002 * dexp(-t * 4)) ? (rng.uniform() - 0.5) * 3 : 0;
    const double env = dexp(-t * 4.2);
    left[static_cast<std::size_t>(i)] = (lowL * 1.4 + rumbleL * 6 + crack) * env + 0.7 * thump;
    right[static_cast<std::size_t>(i)] = (lowR * 1.4 + rumbleR * 6 + crack * 0.8) * env + 0.7 * thump;
  }
  double peak = 0;
  for (std::size_t i = 0; i < left.size(); ++i) peak = std::fmax(peak, std::fmax(std::fabs(left[i]), std::fabs(right[i])));
  for (std::size_t i = 0; i < left.size(); ++i) {
    left[i] *= 0.9 / peak;
    right[i] *= 0.9 / peak;
  }
  fadeEnds(left, rate, 0.004, 0.06);
  fadeEnds(right, rate, 0.004, 0.06);
  return EncodeWav(2, rate, 16, toStereo16(left, right));
}

Bytes MakeWarpWav() {
  const int rate = 22050, n = kWarpBytes;
  const double length = static_cast<double>(n) / rate;
  Signal s(static_cast<std::size_t>(n));
  Rng rng(0x3a7b);
  Resonator whoosh, body;
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double u = t / length;
    // Everything rises exponentially: the filtered air, and a faint tone inside it.
    const double freq = 220 * dpow(14, u);
    const double noise = rng.uniform() * 2 - 1;
    const double air = whoosh.band(noise, freq, 3.5, rate) + 0.5 * body.band(noise, freq * 0.5, 1.2, rate);
    phase += 2 * kPi * (freq * 0.75) / rate;
    const double tone = dsin(phase) * 0.25 + dsin(phase * 2.01) * 0.1;
    // Loud from the start, where the flash is seen, swelling as it rises, then gone.
    const double swell = (0.45 + 0.55 * smoothstep(0.0, 0.35, u)) * (1 - smoothstep(0.72, 1.0, u));
    s[static_cast<std::size_t>(i)] = (air + tone) * swell;
  }
  normalise(s, 0.85);
  fadeEnds(s, rate, 0.03, 0.25);
  return EncodeWav(1, rate, 8, to8Bit(s));
}

}  // namespace orvanel::art
