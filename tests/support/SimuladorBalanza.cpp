/*
 * Answers weight requests on the port's reader thread with the text last stored. Pesa formats a
 * weight for the model and stores it through Responde, and Contesta sends a copy. The mutex guards
 * that text, as the test may replace it meanwhile.
 */
#include "support/SimuladorBalanza.h"

#include <chrono>
#include <thread>

namespace qxtest {

SimuladorBalanza::SimuladorBalanza(Modelo modelo) : modelo_(modelo) {
  Pesa(0);
  // The answers go out on the port's reader thread, after the scale's delay.
  puerto_.AlRecibir([this](const QByteArray& bloque) {
    const char pedido = modelo_ == Modelo::Generico ? '\x05' : 'W';
    for (char c : bloque) {
      if (c != pedido) continue;
      ++pedidos_;
      if (!callada_) Contesta();
    }
  });
}

// The callback captures this, so it is taken off before the members go.
SimuladorBalanza::~SimuladorBalanza() { puerto_.AlRecibir(nullptr); }

QByteArray SimuladorBalanza::MarcoGenerico(double kg) {
  const double decimas = kg * 10;
  QByteArray cifras = QByteArray::number(decimas < 0 ? -decimas : decimas, 'f', 2);
  // The minus sign takes one of the nine places: -0.25 kg gives "2.50", then "-00002.50".
  const int ancho = decimas < 0 ? 8 : 9;
  while (cifras.size() < ancho) cifras.prepend('0');
  return decimas < 0 ? QByteArray("-") + cifras : cifras;
}

void SimuladorBalanza::Pesa(double kg) {
  Responde(modelo_ == Modelo::Generico ? MarcoGenerico(kg) : QByteArray::number(kg, 'f', 3));
}

void SimuladorBalanza::Responde(const QByteArray& respuesta) {
  std::lock_guard<std::mutex> l(m_);
  respuesta_ = respuesta;
}

void SimuladorBalanza::Dispara(const QByteArray& bytes) { puerto_.Envia(bytes); }

void SimuladorBalanza::Contesta() {
  QByteArray r;
  {
    std::lock_guard<std::mutex> l(m_);
    r = respuesta_;
  }
  if (demora_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(demora_));
  const int partes = partes_ < 1 ? 1 : partes_.load();
  // Rounded up, so 9 bytes in 4 parts go as three pieces of 3; an empty answer skips the loop.
  const qsizetype trozo = (r.size() + partes - 1) / partes;
  for (qsizetype i = 0; i < r.size(); i += trozo) {
    if (i > 0 && pausa_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pausa_));
    puerto_.Envia(r.mid(i, trozo));
  }
}

}  // namespace qxtest
