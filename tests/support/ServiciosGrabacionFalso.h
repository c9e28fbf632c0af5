#pragma once
// A fake of what the voucher save asks of parts built apart (voucher/form/ServiciosGrabacion.h):
// an electronic authorisation that answers the statements or the message it is told, a fiscal
// printer that fails or asks for an adjustment as told, cost centres and a reconciliation guard
// as told, the sale add-ons after the commit recorded, and the save's points handed to a test's own function (which may add sentences to the
// list, or act on the database, at that point). Installed for the life of the object.
#include <QString>
#include <QStringList>
#include <functional>

#include "voucher/form/ServiciosGrabacion.h"

namespace qxtest {

class ServiciosGrabacionFalsos : public voucher::ServiciosGrabacion {
 public:
  ServiciosGrabacionFalsos() : antes_(voucher::ServiciosGrabacion::Instalar(this)) {}
  ~ServiciosGrabacionFalsos() override { voucher::ServiciosGrabacion::Instalar(antes_); }
  ServiciosGrabacionFalsos(const ServiciosGrabacionFalsos&) = delete;
  ServiciosGrabacionFalsos& operator=(const ServiciosGrabacionFalsos&) = delete;

  bool HayCuentasCC(const QStringList&) override { return !textoCCosto.isEmpty(); }
  QString SCriptCCosto(bool, const QString&) override { return textoCCosto; }
  bool ValidaCuentasConc(const QStringList&, bool, bool, int) override { return conciliacionLibre; }
  void PreparaFCElectronica(const QString& TC, const QString& SucNroLetra, const QString& tcAsociado,
                            const QString& cpteAsociado, QString& SqleFC, QString& Mensaje) override {
    ++autorizaciones;
    asociado = cpteAsociado.isEmpty() ? QString() : tcAsociado + QLatin1Char(' ') + cpteAsociado;
    SqleFC = sqleFC;
    Mensaje = mensajeFE;
    autorizado = TC + QStringLiteral(" ") + SucNroLetra;
  }
  void CorrigeDuplicado(const QString& TC, const QString& SucNroLetra) override {
    corregidos << TC + QStringLiteral(" ") + SucNroLetra;
  }
  void PideComprobanteAplicado(bool, QString& Sucursal, QString& Numero, QString& Letra, QString& TC) override {
    Sucursal = aplicado.mid(0, 4);
    Numero = aplicado.mid(4, 8);
    Letra = aplicado.mid(12, 1);
    TC = QStringLiteral("FC");
  }
  bool FrmClaveAutorizacion(const QString&, const QString&, std::vector<voucher::FilaAutorizacion>& f) override {
    filas = f;
    return aprueba;
  }
  void ImprimeCpteFiscal(bool& HayError, const voucher::PedidoImpresionFiscal& pedido, QString& Resultado) override {
    ++impresiones;
    impreso = pedido;
    if (alImprimir) alImprimir();
    HayError = errorFiscal;
    Resultado = resultadoFiscal;
  }
  void ImprimeCuponesDescuento(const QString& TC, const QString& id, bool pruebas) override {
    complementos << QStringLiteral("cupones ") + TC + QLatin1Char(' ') + id + (pruebas ? QStringLiteral(" prueba") : QString());
  }
  void ActualizaImportesObra(const QString& TC, const QString& id, bool preguntar) override {
    complementos << QStringLiteral("obra ") + TC + QLatin1Char(' ') + id + (preguntar ? QStringLiteral(" pregunta") : QString());
  }
  void Punto(const QString& nombre, QStringList& lista) override {
    puntos << nombre;
    if (alPunto) alPunto(nombre, lista);
  }

  QString textoCCosto;
  bool conciliacionLibre = true;
  QString sqleFC;
  QString mensajeFE = QStringLiteral("sin respuesta de prueba");
  QString aplicado;
  bool aprueba = false;
  bool errorFiscal = false;
  QString resultadoFiscal;
  std::function<void(const QString&, QStringList&)> alPunto;
  // What the printer does to the totals it prints (the amounts as printed).
  std::function<void()> alImprimir;

  int autorizaciones = 0, impresiones = 0;
  QString autorizado;
  QString asociado;
  voucher::PedidoImpresionFiscal impreso;  // what the last fiscal printing was given  // the applied voucher the last authorisation was given ("TC id")
  QStringList corregidos, puntos;
  QStringList complementos;  // the sale add-ons run after the commit, in order
  std::vector<voucher::FilaAutorizacion> filas;

 private:
  voucher::ServiciosGrabacion* antes_;
};

}  // namespace qxtest
