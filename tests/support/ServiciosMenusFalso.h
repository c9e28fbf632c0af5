#pragma once
// Fakes of what the voucher window's menus reach of later parts (voucher/form/servicios/ServiciosMenus.h):
// the cash-register windows and the side dialogs record each call and
// answer as told; a report printer records what it was asked to print. Install the menus' fake
// with ServiciosMenus::Instalar(&fake); the workstation's reset (qxtest::Puesto) takes it away.
#include <QString>
#include <QStringList>

#include "voucher/engine/ast.h"
#include "voucher/form/servicios/ServiciosMenus.h"

namespace qxtest {

class ServiciosMenusFalsos : public voucher::ServiciosMenus {
 public:
  // One line per call: the window's name and its inputs, "|" between.
  QStringList llamadas;

  void ModoTrabajo() override { llamadas << QStringLiteral("frmModoTrabajo"); }
  void CierreZVentas(const QString& fh, const QString& caja) override {
    llamadas << QStringLiteral("frmCierreZVentas|") + fh + QStringLiteral("|") + caja;
  }
  void SalidaCaja(const QString& tc, const QString& cuenta, const QString& importe) override {
    llamadas << QStringLiteral("FrmSalidaCaja|") + tc + QStringLiteral("|") + cuenta + QStringLiteral("|") + importe;
  }
  void ArticulosRelacionados(const QString& art) override {
    llamadas << QStringLiteral("FrmArtRelacionadosVenta|") + art;
  }
  void DatosReparto() override { llamadas << QStringLiteral("FrmDatosReparto"); }
};

// A report printer that records its calls in order ("destino", "opcion", "reporte ...",
// "finaliza N"); with `falla` the print raises.
class ImpresorReportesFalso : public ast::ImpresorAsientos {
 public:
  QStringList llamadas;
  QString conexion;
  bool falla = false;

  void SetDestino(Destino d) override {
    llamadas << (d == Destino::Impresora ? QStringLiteral("destino impresora") : QStringLiteral("destino pantalla"));
  }
  void SetOpcionImpresion(bool o) override { llamadas << QStringLiteral("opcion %1").arg(o ? 1 : 0); }
  void ImprimirReporte(const QString& r, const QStringList& f, const QString& s, const QString& c, const QStringList& a,
                       const QString&, const QString&, const QString&) override {
    if (falla) throw std::runtime_error("printer offline");
    conexion = c;
    llamadas << QStringLiteral("reporte %1 formulas %2 seleccion '%3' asignaciones %4")
                    .arg(r)
                    .arg(f.size())
                    .arg(s)
                    .arg(a.size());
  }
  void Finaliza(int n) override { llamadas << QStringLiteral("finaliza %1").arg(n); }
};

}  // namespace qxtest
