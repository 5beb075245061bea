#include "backtracking/laufSteuerung.h"

namespace {
class TStilleSteuerung final : public TLaufSteuerung {
 public:
  bool demoAktiv() const override { return false; }
  void aufWeiterWarten(const bool&) override {}
  void ereignisseVerarbeiten() override {}
  void ereignisseSofortVerarbeiten() override {}
  void meldung(const std::string&) override {}
};
}  // namespace

TLaufSteuerung& TLaufSteuerung::still() {
  static TStilleSteuerung s;
  return s;
}
