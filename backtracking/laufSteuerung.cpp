/*
 * Supplies the silent run control that searches fall back to without a window, the default timed
 * pause, and the notice to a watcher that a run builds no search tree.
 */
#include "backtracking/laufSteuerung.h"

#include <thread>

#include "backtracking/suchBeobachter.h"

namespace {
class TStilleSteuerung final : public TLaufSteuerung {
 public:
  void aufWeiterWarten(const bool&) override {}
  void ereignisseVerarbeiten() override {}
  void ereignisseSofortVerarbeiten() override {}
  void meldung(const std::string&) override {}
};
}  // namespace

void TLaufSteuerung::warten(std::chrono::milliseconds dauer, const bool& abbruch) {
  // This base version blocks the thread without pumping events; a set flag or a non-positive
  // duration returns at once.
  if (!abbruch && dauer.count() > 0) std::this_thread::sleep_for(dauer);
}

TLaufSteuerung& TLaufSteuerung::still() {
  static TStilleSteuerung s;
  return s;
}

void ohneSuchbaumMelden(TLaufSteuerung& lauf) {
  if (lauf.beobachter) lauf.beobachter->ohneSuchbaum();
}
