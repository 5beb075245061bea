#pragma once
// The abstract element every container holds, the three value elements and the class registry.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TWriter;  // value stream writer and reader (list files)
class TReader;

class TBase {
 public:
  virtual ~TBase() = default;

  // Run-time class name: decides comparability and is what list files store.
  virtual std::string className() const { return "TBase"; }

  // The seven element operations in their fixed slot order. The base versions report a
  // missing override and end the program: an element that is stored, compared, copied or
  // painted must supply the operation concerned.
  virtual void writeValue();
  virtual void saveValue(TWriter& w);
  virtual void loadValue(TReader& r);
  // -1 self smaller, 0 equal, 1 self greater, 2 not comparable (different classes).
  virtual int32_t compare(TBase& tb);
  virtual int32_t compare(TBase& tb, long double toleranz);
  virtual std::unique_ptr<TBase> copy();
};

// Different classes are decided on the class names, without regard to letter case, so a
// subclass instance is never equal to an instance of its base class.
bool gleicheKlasse(const TBase& a, const TBase& b);

class TString : public TBase {
 public:
  TString() = default;
  explicit TString(std::u16string v) : value(std::move(v)) {}
  std::string className() const override { return "TString"; }
  std::u16string getValue() const { return value; }
  void saveValue(TWriter& w) override;
  void loadValue(TReader& r) override;
  using TBase::compare;
  // Ordinal comparison of the UTF-16 code units, case-sensitive.
  int32_t compare(TBase& tb) override;
  std::unique_ptr<TBase> copy() override;

 private:
  std::u16string value;
};

class TInteger : public TBase {
 public:
  TInteger() = default;
  explicit TInteger(int32_t v) : value(v) {}
  std::string className() const override { return "TInteger"; }
  int32_t getValue() const { return value; }
  void saveValue(TWriter& w) override;
  void loadValue(TReader& r) override;
  using TBase::compare;
  int32_t compare(TBase& tb) override;
  std::unique_ptr<TBase> copy() override;

 private:
  int32_t value = 0;
};

class TReal : public TBase {
 public:
  TReal() = default;
  explicit TReal(double v) : value(v) {}
  TReal(double v, double precision) : value(v), prec(precision) {}
  std::string className() const override { return "TReal"; }
  double getValue() const { return value; }
  double getPrec() const { return prec; }
  // Only the value is stored, widened exactly to 80 bits; the tolerance is not.
  void saveValue(TWriter& w) override;
  void loadValue(TReader& r) override;
  using TBase::compare;
  // Equal within the receiver's tolerance; a tolerance of 0 means "relative 1E-12, at least
  // 1E-12". Outside it: 1 when self is greater or equal, else -1.
  int32_t compare(TBase& tb) override;
  std::unique_ptr<TBase> copy() override;

 private:
  double value = 0.0;
  double prec = 0.0;
};

// Process-wide table from class name to a factory of blank instances; list files name the
// class of every stored element and are read back through it.
namespace klassenRegister {

using TFabrik = std::function<std::unique_ptr<TBase>()>;

// `lesbar` is false for a class that cannot load itself from a file (the plain element, the
// plain list, the graph as a whole): a file naming it is refused like an unknown class instead
// of reaching the missing override that would end the program.
void registrieren(const std::string& name, TFabrik fabrik, bool lesbar = true);
// A blank instance of the named class, or none if the name is unknown.
std::unique_ptr<TBase> erzeugen(const std::string& name);
// The same for reading a file: none also for a class that cannot be read.
std::unique_ptr<TBase> erzeugenZumLesen(const std::string& name);
// Registered names in registration order.
std::vector<std::string> namen();
// Fills the table with the library's classes; called once at program start.
void grundklassenRegistrieren();

}  // namespace klassenRegister
