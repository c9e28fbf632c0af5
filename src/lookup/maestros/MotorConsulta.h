#pragma once
// The lookup engine (Lib_ClsCons3) as the master-data queries call it: a list lookup over an
// SQL statement that hands back the chosen row's value of one column. The lookup subsystem
// installs its engine here at start-up (MotorConsulta::Instalar); tests install a fake. With no
// engine installed a lookup answers as a cancelled one (an empty value).
#include <QString>

#include "platform/vb/Variant.h"

namespace maestros {

class MotorConsulta {
 public:
  virtual ~MotorConsulta() = default;
  // Lib_ClsCons3: CampoDevuelto set to `campoDevuelto`, then ConsultaSearch of `sentencia` in
  // the list dialog (TreeView false) or the tree dialog, with the engine's own CmpsDevueltos and
  // empty texts for the other arguments. Returns ValorDevuelto (an empty text after a cancel).
  virtual vb::Variant ConsultaSearch(const QString& sentencia, const QString& campoDevuelto, bool treeView) = 0;

  // The engine in use (nullptr: none).
  static MotorConsulta* Actual();
  // Puts `motor` in use (the caller keeps ownership) and returns the one in use before.
  static MotorConsulta* Instalar(MotorConsulta* motor);
};

// Puts an engine in use for the life of this object, then the one before it again.
class UsarMotorConsulta {
 public:
  explicit UsarMotorConsulta(MotorConsulta* motor) : anterior_(MotorConsulta::Instalar(motor)) {}
  ~UsarMotorConsulta() { MotorConsulta::Instalar(anterior_); }
  UsarMotorConsulta(const UsarMotorConsulta&) = delete;
  UsarMotorConsulta& operator=(const UsarMotorConsulta&) = delete;

 private:
  MotorConsulta* anterior_;
};

}  // namespace maestros
