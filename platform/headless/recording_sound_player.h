// RecordingSoundPlayer: a SoundPlayer that plays nothing and keeps every call in order,
// so that a test can read which sounds a scene asked for, how, and when.
#pragma once

#include <string>
#include <vector>

#include "platform/sound_player.h"

namespace orvanel {

struct SoundCall {
  std::string name;
  SoundSource source = SoundSource::ProgramResource;
  bool wait = false;
  friend bool operator==(const SoundCall&, const SoundCall&) = default;
};

class RecordingSoundPlayer : public SoundPlayer {
 public:
  void PlayWave(const std::string& name, SoundSource source, bool wait) override {
    calls_.push_back({name, source, wait});
  }
  const std::vector<SoundCall>& calls() const { return calls_; }
  void clear() { calls_.clear(); }

 private:
  std::vector<SoundCall> calls_;
};

}  // namespace orvanel
