#pragma once
// A fake of what the voucher window's counter controls reach of later parts
// (voucher/form/servicios/ServiciosMostrador.h): each call is recorded as a line ("name|input|input"); the
// article lookup's picking hands the window the grid set in `borrador` (as its accept command
// does) and the article creation answers `alta`. Install it with ServiciosMostrador::Instalar(&fake);
// the workstation's reset (qxtest::Puesto) takes it away.
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/ui/FlexGrid.h"
#include "voucher/form/servicios/ServiciosMostrador.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace qxtest {

class ServiciosMostradorFalsos : public voucher::ServiciosMostrador {
 public:
  QStringList llamadas;
  ui::FlexGrid* borrador = nullptr;      // the picked list the lookup hands back; none: not accepted
  voucher::ResultadoAltaArticulo alta;   // what the article creation answers
  int anchoDatosImagen = 3000;
  std::function<void(voucher::VentanaComprobante&)> pesaje;  // what the weighing window types

  void FrmPesaje(voucher::VentanaComprobante& v) override {
    llamadas << QStringLiteral("FrmPesaje");
    if (pesaje) pesaje(v);
  }
  void frmProps() override { llamadas << QStringLiteral("frmProps"); }
  int AnchoDatosImagen() override { return anchoDatosImagen; }
  void MuestraDatosImagen(voucher::VentanaComprobante&, int l, int t, int h) override {
    llamadas << QStringLiteral("frmDatosImagen|%1|%2|%3").arg(l).arg(t).arg(h);
  }
  void OcultaDatosImagen() override { llamadas << QStringLiteral("frmDatosImagen oculto"); }
  void ConsultaArticulos(voucher::VentanaComprobante& v, const voucher::PedidoConsultaArticulos& p) override {
    llamadas << QStringLiteral("FrmConsArticulos|%1|%2|%3|%4|%5|%6|%7|%8")
                    .arg(p.DesdeForm)
                    .arg(p.EsVentas)
                    .arg(p.pBuscarPorCodigoDeBarra)
                    .arg(p.jDeposito, p.ListaPrecios, p.ClasePrecio, p.CondicionVenta)
                    .arg(p.EsCompras);
    if (borrador) v.ObtieneBorrador(*borrador);
  }
  voucher::ResultadoAltaArticulo AltaArticulo(const QString& codigo, const QString& lista) override {
    llamadas << QStringLiteral("FrmArtAlta|") + codigo + QStringLiteral("|") + lista;
    return alta;
  }
};

}  // namespace qxtest
