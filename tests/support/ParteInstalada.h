#pragma once
// A test's own service installed in the slot of S (S::Actual / S::Instalar) for the life of the
// object: the one in use before it is `siguiente`, to which a fake passes on the routines it does
// not fake, and which is put back when it goes.
namespace qxtest {

template <class S>
class ParteInstalada : public S {
 public:
  ParteInstalada() : siguiente(S::Actual()), antes_(S::Instalar(this)) {}
  ~ParteInstalada() override { S::Instalar(antes_); }
  ParteInstalada(const ParteInstalada&) = delete;
  ParteInstalada& operator=(const ParteInstalada&) = delete;

 protected:
  S& siguiente;

 private:
  S* antes_;
};

}  // namespace qxtest
