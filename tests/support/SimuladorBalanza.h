#pragma once
// A counter scale on a simulated serial port (qxtest::PuertoSerieSimulado): the program's real
// port class opens its device and talks to it. The generic scale answers each ENQ (character 5)
// with its frame (9 or 10 characters: the weight in tenths of a kilogram with two decimals, e.g.
// "000002.50" for 0.250 kg); the KRETZ scale answers each "W" with its weight text. An answer can
// come late (demora) and in pieces with a pause between them (partes, pausa); a silent scale
// answers nothing. Dispara sends a frame unasked, as a scale's own print key does.
//
//   qxtest::SimuladorBalanza balanza(qxtest::SimuladorBalanza::Modelo::Generico);
//   qputenv("QX_COM2", balanza.Dispositivo().toUtf8());
//   balanza.Pesa(0.25);
#include <QByteArray>
#include <QString>
#include <atomic>
#include <mutex>

#include "support/PuertoSerieSimulado.h"

namespace qxtest {

class SimuladorBalanza {
 public:
  enum class Modelo { Generico, Kretz };
  explicit SimuladorBalanza(Modelo modelo);
  ~SimuladorBalanza();

  const QString& Dispositivo() const { return puerto_.Dispositivo(); }
  // The generic frame of a weight in kilograms.
  static QByteArray MarcoGenerico(double kg);
  // The weight answered from now on (generic: its frame; KRETZ: "1.250"-style text).
  void Pesa(double kg);
  // The exact answer, as the scale sends it.
  void Responde(const QByteArray& respuesta);
  void Silencio(bool callada) { callada_ = callada; }
  void Demora(int ms) { demora_ = ms; }
  void Partes(int partes, int pausaMs) {
    partes_ = partes;
    pausa_ = pausaMs;
  }
  // Sends bytes now, asked or not.
  void Dispara(const QByteArray& bytes);
  // The requests received so far (ENQ or "W" characters).
  int Pedidos() const { return pedidos_; }
  QByteArray Recibido(int esperaMs = 10000) { return puerto_.Recibido(esperaMs); }

 private:
  void Contesta();
  PuertoSerieSimulado puerto_;
  Modelo modelo_;
  std::mutex m_;
  QByteArray respuesta_;
  std::atomic<bool> callada_{false};
  std::atomic<int> demora_{0}, partes_{1}, pausa_{0}, pedidos_{0};
};

}  // namespace qxtest
