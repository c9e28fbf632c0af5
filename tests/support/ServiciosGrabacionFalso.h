#pragma once
// A fake of what the voucher save asks of parts built apart: a fiscal printer
// that fails or asks for an adjustment as told (ServiciosImpresion), cost centres and a
// reconciliation guard as told (ServiciosAsientos), the applied voucher of an electronic note as
// told (ServiciosPendientes; the cost centres and the guard go on to the one in use before when the
// case fakes neither), the supervisor's approval as told (ServiciosAutorizacion), the sale
// add-ons after the commit recorded (ServiciosAdicionalesVenta), and the save's points handed to a
// test's own function (ServiciosGrabacion; it may add sentences to the list, or act on the
// database, at that point). Each part is installed in its own slot for the life of the object;
// the other routines of the slots it shares (printing, pending vouchers, the supplier-return
// entry) go on to the one in use before it.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "support/ParteInstalada.h"
#include "voucher/form/servicios/ServiciosAdicionalesVenta.h"
#include "voucher/form/servicios/ServiciosAsientos.h"
#include "voucher/form/servicios/ServiciosAutorizacion.h"
#include "voucher/form/servicios/ServiciosGrabacion.h"
#include "voucher/form/servicios/ServiciosImpresion.h"
#include "voucher/form/servicios/ServiciosPendientes.h"

namespace qxtest {

class ServiciosGrabacionFalsos {
 public:
  ServiciosGrabacionFalsos() = default;
  ServiciosGrabacionFalsos(const ServiciosGrabacionFalsos&) = delete;
  ServiciosGrabacionFalsos& operator=(const ServiciosGrabacionFalsos&) = delete;

  QString textoCCosto;
  bool conciliacionLibre = true;
  QString aplicado;
  bool aprueba = false;
  bool errorFiscal = false;
  QString resultadoFiscal;
  std::function<void(const QString&, QStringList&)> alPunto;
  // What the printer does to the totals it prints (the amounts as printed).
  std::function<void()> alImprimir;

  int impresiones = 0;
  voucher::PedidoImpresionFiscal impreso;  // what the last fiscal printing was given
  QStringList puntos;
  QStringList complementos;  // the sale add-ons run after the commit, in order
  std::vector<voucher::FilaAutorizacion> filas;

 private:
  class Puntos : public ParteInstalada<voucher::ServiciosGrabacion> {
   public:
    explicit Puntos(ServiciosGrabacionFalsos& f) : f_(f) {}
    void Punto(const QString& nombre, QStringList& lista) override {
      f_.puntos << nombre;
      if (f_.alPunto) f_.alPunto(nombre, lista);
    }

   private:
    ServiciosGrabacionFalsos& f_;
  };

  class Asientos : public ParteInstalada<voucher::ServiciosAsientos> {
   public:
    explicit Asientos(ServiciosGrabacionFalsos& f) : f_(f) {}
    // Faked only when the case sets a text or a closed reconciliation; else the one in use before.
    bool HayCuentasCC(const QStringList& l) override { return !f_.textoCCosto.isEmpty() || siguiente.HayCuentasCC(l); }
    QString SCriptCCosto(bool n, const QString& a) override {
      return f_.textoCCosto.isEmpty() ? siguiente.SCriptCCosto(n, a) : f_.textoCCosto;
    }
    bool ValidaCuentasConc(const QStringList& l, bool m, bool o, int v) override {
      return f_.conciliacionLibre && siguiente.ValidaCuentasConc(l, m, o, v);
    }
    void FrmAsientoNDPRoNCPE(voucher::AsientoNDPRoNCPE& datos) override { siguiente.FrmAsientoNDPRoNCPE(datos); }

   private:
    ServiciosGrabacionFalsos& f_;
  };

  class Pendientes : public ParteInstalada<voucher::ServiciosPendientes> {
   public:
    explicit Pendientes(ServiciosGrabacionFalsos& f) : f_(f) {}
    void PideComprobanteAplicado(bool, QString& Sucursal, QString& Numero, QString& Letra, QString& TC) override {
      Sucursal = f_.aplicado.mid(0, 4);
      Numero = f_.aplicado.mid(4, 8);
      Letra = f_.aplicado.mid(12, 1);
      TC = QStringLiteral("FC");
    }

   private:
    ServiciosGrabacionFalsos& f_;
  };

  class Autorizacion : public ParteInstalada<voucher::ServiciosAutorizacion> {
   public:
    explicit Autorizacion(ServiciosGrabacionFalsos& f) : f_(f) {}
    bool FrmClaveAutorizacion(const QString&, const QString&, std::vector<voucher::FilaAutorizacion>& filas) override {
      f_.filas = filas;
      return f_.aprueba;
    }

   private:
    ServiciosGrabacionFalsos& f_;
  };

  class Impresion : public ParteInstalada<voucher::ServiciosImpresion> {
   public:
    explicit Impresion(ServiciosGrabacionFalsos& f) : f_(f) {}
    void ImprimeCpteFiscal(bool& HayError, const voucher::PedidoImpresionFiscal& pedido, QString& Resultado) override {
      ++f_.impresiones;
      f_.impreso = pedido;
      if (f_.alImprimir) f_.alImprimir();
      HayError = f_.errorFiscal;
      Resultado = f_.resultadoFiscal;
    }
    bool GeneraAuxiliarComprobantes(const QString& tc, const QString& s, const QString& n, const QString& l,
                                    const QString& r, int lineas, const QStringList& textos) override {
      return siguiente.GeneraAuxiliarComprobantes(tc, s, n, l, r, lineas, textos);
    }
    bool GeneraAuxiliarRecibo_PagoCobranza(const QString& tc, const QString& s, const QString& n, const QString& l,
                                           const QString& t, QStringList& formulas, int copias, int items) override {
      return siguiente.GeneraAuxiliarRecibo_PagoCobranza(tc, s, n, l, t, formulas, copias, items);
    }
    bool ImprimirComprobante(const QString& tc, const QString& id, const QString& r, const QString& t,
                             const QStringList& textos, const QStringList& formulas, QString& seleccion,
                             bool configurado) override {
      return siguiente.ImprimirComprobante(tc, id, r, t, textos, formulas, seleccion, configurado);
    }
    bool ImprimeReporte(voucher::DestinoReporte d, const QString& reporte, const QStringList& formulas,
                        const QString& seleccion) override {
      return siguiente.ImprimeReporte(d, reporte, formulas, seleccion);
    }

   private:
    ServiciosGrabacionFalsos& f_;
  };

  class Adicionales : public ParteInstalada<voucher::ServiciosAdicionalesVenta> {
   public:
    explicit Adicionales(ServiciosGrabacionFalsos& f) : f_(f) {}
    void ImprimeCuponesDescuento(const QString& TC, const QString& id, bool pruebas) override {
      f_.complementos << QStringLiteral("cupones ") + TC + QLatin1Char(' ') + id +
                             (pruebas ? QStringLiteral(" prueba") : QString());
    }
    void ActualizaImportesObra(const QString& TC, const QString& id, bool preguntar) override {
      f_.complementos << QStringLiteral("obra ") + TC + QLatin1Char(' ') + id +
                             (preguntar ? QStringLiteral(" pregunta") : QString());
    }

   private:
    ServiciosGrabacionFalsos& f_;
  };

  Puntos puntos_{*this};
  Asientos asientos_{*this};
  Pendientes pendientes_{*this};
  Autorizacion autorizacion_{*this};
  Impresion impresion_{*this};
  Adicionales adicionales_{*this};
};

}  // namespace qxtest
