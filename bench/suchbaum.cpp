// suchbaum WORKLOAD ARGS…: runs another workload with exactly its search and input and prints,
// instead of its result, every event of the engine, one line each, in the order they happened:
// "<versuchNr> <zaehler> nein|zug|ziel|schranke|zurueck". Nothing else goes to standard output,
// unless the workload refuses its input: then its own message follows, with its exit status.

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

#include "backtracking/laufSteuerung.h"
#include "backtracking/suchAufzeichnung.h"
#include "bench/Arbeit.h"

namespace {
// Millions of lines: formatted by hand into a large buffer.
class TZeilenAusgabe {
 public:
  explicit TZeilenAusgabe(int fd) : fd(fd) {}
  ~TZeilenAusgabe() { leeren(); }
  void zeile(int32_t versuchNr, int32_t zaehler, const char* name) {
    if (sizeof puffer - belegt < 64) leeren();
    char* p = puffer + belegt;
    p = std::to_chars(p, puffer + sizeof puffer, versuchNr).ptr;
    *p++ = ' ';
    p = std::to_chars(p, puffer + sizeof puffer, zaehler).ptr;
    *p++ = ' ';
    const size_t n = std::strlen(name);
    std::memcpy(p, name, n);
    p += n;
    *p++ = '\n';
    belegt = static_cast<size_t>(p - puffer);
  }
  void leeren() {
    size_t geschrieben = 0;
    while (geschrieben < belegt) {
      const ssize_t r = ::write(fd, puffer + geschrieben, belegt - geschrieben);
      if (r <= 0) break;
      geschrieben += static_cast<size_t>(r);
    }
    belegt = 0;
  }

 private:
  int fd;
  char puffer[1 << 16];
  size_t belegt = 0;
};

// While it lives, what the workload writes to standard output goes to a temporary file.
class TUmgeleiteteAusgabe {
 public:
  TUmgeleiteteAusgabe() {
    std::fflush(stdout);
    echt = ::dup(STDOUT_FILENO);
    zwischen = std::tmpfile();
    if (zwischen) ::dup2(::fileno(zwischen), STDOUT_FILENO);
  }
  ~TUmgeleiteteAusgabe() {
    std::fflush(stdout);
    if (echt >= 0) {
      ::dup2(echt, STDOUT_FILENO);
      ::close(echt);
    }
    if (zwischen) std::fclose(zwischen);
  }
  int echteAusgabe() const { return echt >= 0 ? echt : STDOUT_FILENO; }
  // What the workload wrote, to the real standard output.
  void weitergeben() {
    std::fflush(stdout);
    if (!zwischen || echt < 0) return;
    std::rewind(zwischen);
    char puffer[4096];
    size_t n = 0;
    while ((n = std::fread(puffer, 1, sizeof puffer, zwischen)) > 0)
      if (::write(echt, puffer, n) < 0) break;
  }

 private:
  int echt = -1;
  std::FILE* zwischen = nullptr;
};

int suchbaum(const TArgumente& argumente) {
  if (argumente.empty() || argumente.front() == "suchbaum") return arbeiten::aufrufFehlerMelden();
  const TArbeit* arbeit = arbeiten::finden(argumente.front());
  if (!arbeit) return arbeiten::aufrufFehlerMelden();
  // Only the program's own search runs here; a plain twin has no engine events.
  arbeiten::vergleichSetzen(false);

  int status = 0;
  {
    TUmgeleiteteAusgabe umleitung;
    TZeilenAusgabe aus(umleitung.echteAusgabe());
    // Nothing stored: every event goes straight out, and memory stays as without recording.
    TSuchAufzeichnung aufzeichnung(0);
    aufzeichnung.mitTexten = false;
    aufzeichnung.protokoll = [&aus](TSuchEreignis art, int32_t zaehler, int32_t versuchNr) {
      aus.zeile(versuchNr, zaehler, ereignisName(art));
    };
    TLaufSteuerung& still = TLaufSteuerung::still();
    still.beobachter = &aufzeichnung;
    status = arbeiten::ausfuehren(*arbeit, TArgumente(argumente.begin() + 1, argumente.end()));
    still.beobachter = nullptr;
    aus.leeren();
    if (status != 0) umleitung.weitergeben();
  }
  return status;
}
}  // namespace

KNOBELWERK_ARBEIT("suchbaum", "suchbaum ARBEIT [ARGUMENTE]   (die Ereignisse der Suche einer anderen Arbeit)", suchbaum);
