#pragma once
// A fake of the printing of saved vouchers (voucher/form/servicios/ServiciosImpresion.h): it records what
// would print (one line per call, with its arguments) and answers as told. Installed for the
// life of the object.
#include <QString>
#include <QStringList>
#include <functional>

#include "voucher/form/servicios/ServiciosImpresion.h"

namespace qxtest {

class ServiciosImpresionFalso : public voucher::ServiciosImpresion {
 public:
  ServiciosImpresionFalso() : antes_(voucher::ServiciosImpresion::Instalar(this)) {}
  ~ServiciosImpresionFalso() override { voucher::ServiciosImpresion::Instalar(antes_); }
  ServiciosImpresionFalso(const ServiciosImpresionFalso&) = delete;
  ServiciosImpresionFalso& operator=(const ServiciosImpresionFalso&) = delete;

  // "AUX TC Suc Nro Letra reimpresion lineas"
  bool GeneraAuxiliarComprobantes(const QString& TC, const QString& Suc, const QString& Nro, const QString& Letra,
                                  const QString& Reimpresion, int Lineas, const QStringList& Textos) override {
    llamadas << QStringLiteral("AUX %1 %2 %3 %4 %5 %6").arg(TC, Suc, Nro, Letra, Reimpresion).arg(Lineas);
    textos = Textos;
    return imprime;
  }
  // "RECIBO TC Suc Nro Letra copias items"
  bool GeneraAuxiliarRecibo_PagoCobranza(const QString& TC, const QString& Suc, const QString& Nro, const QString& Letra,
                                         const QString&, QStringList& Formulas, int Copias, int Items) override {
    llamadas << QStringLiteral("RECIBO %1 %2 %3 %4 %5 %6").arg(TC, Suc, Nro, Letra).arg(Copias).arg(Items);
    Formulas << QStringLiteral("Recibo");
    return imprime;
  }
  // "IMPRIME TC Id"
  bool ImprimirComprobante(const QString& TC, const QString& Id, const QString&, const QString&, const QStringList&,
                           const QStringList&, QString&, bool) override {
    llamadas << QStringLiteral("IMPRIME %1 %2").arg(TC, Id);
    if (alImprimir) alImprimir();
    return imprime;
  }
  // "REPORTE name Pantalla|Impresora selection"
  bool ImprimeReporte(voucher::DestinoReporte Destino, const QString& Reporte, const QStringList&,
                      const QString& Seleccion) override {
    llamadas << QStringLiteral("REPORTE %1 %2 %3")
                    .arg(Reporte,
                         Destino == voucher::DestinoReporte::Pantalla ? QStringLiteral("Pantalla")
                                                                      : QStringLiteral("Impresora"),
                         Seleccion)
                    .trimmed();
    return imprime;
  }

  bool imprime = true;
  std::function<void()> alImprimir;
  QStringList llamadas;
  QStringList textos;

 private:
  voucher::ServiciosImpresion* antes_;
};

}  // namespace qxtest
