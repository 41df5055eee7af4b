// Saves the analyser's 22 option words by value and writes them back through the setters (so that dependent
// options are evaluated again) when Restore is called or, at the latest, when the guard goes.
#pragma once

#include "analysis/context.h"

class HGSpAnalyserOptionsGuard {
 public:
  explicit HGSpAnalyserOptionsGuard(HGMaContext* ctx) : ctx_(ctx), saved_(ctx->options) {}
  HGSpAnalyserOptionsGuard(const HGSpAnalyserOptionsGuard&) = delete;
  HGSpAnalyserOptionsGuard& operator=(const HGSpAnalyserOptionsGuard&) = delete;
  ~HGSpAnalyserOptionsGuard() { Restore(); }

  // 1 when every setter accepted its saved word.
  int Restore() {
    if (restored_) return 1;
    restored_ = true;
    return HGMaOptCopy(&ctx_->options, &saved_);
  }

 private:
  HGMaContext* ctx_;
  HGMaOptions saved_;
  bool restored_ = false;
};
