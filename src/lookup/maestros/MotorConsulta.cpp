#include "lookup/maestros/MotorConsulta.h"

namespace maestros {

namespace {

MotorConsulta*& EnUso() {
  static MotorConsulta* motor = nullptr;
  return motor;
}

}  // namespace

MotorConsulta* MotorConsulta::Actual() { return EnUso(); }

MotorConsulta* MotorConsulta::Instalar(MotorConsulta* motor) {
  MotorConsulta* anterior = EnUso();
  EnUso() = motor;
  return anterior;
}

}  // namespace maestros
