// The electronic-invoice start mode of FrmMvVentas (start word "FacturaElectronica"): only the
// electronic types the configuration allows, the electronic point of sale of the workstation or
// of its business unit in the header, the total band in blue. A workstation where electronic
// invoicing is not configured does not start: the program ends, with the session closed.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "common/sql/Formatos.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Sistema.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/inicio/ArranqueVentana.h"
#include "voucher/form/widgets/inicio/FrmMvVentas_Inicio.h"

namespace voucher {

using namespace inicio;
using vb::Igual;

namespace {

const QString kTitulo = QStringLiteral("Aviso al Usuario");

// A missing label is skipped. The palette is changed on a copy and set back, and the automatic
// fill is needed because a QLabel does not otherwise paint its Window colour.
void Azul(QLabel* l) {
  if (!l) return;
  QPalette p = l->palette();
  p.setColor(QPalette::Window, QColor(0, 0, 255));
  p.setColor(QPalette::WindowText, QColor(255, 255, 255));
  l->setPalette(p);
  l->setAutoFillBackground(true);
}

// "0000": a number gets leading zeros; any other text is kept.
QString CuatroDigitos(const QString& t) {
  // "7" becomes "0007" and "12345" stays "12345"; an empty text is no number and comes back empty.
  bool ok = false;
  const double v = t.toDouble(&ok);
  return ok ? vb::Format(vb::Variant(v), QStringLiteral("0000")) : t;
}

}  // namespace

// Does nothing beyond clearing the mode flag unless the start word is present. Otherwise it checks
// the configuration, finds the point of sale, and only then changes the type list and the header.
void ArranqueVentana::ModoFacturaElectronicaInicio() {
  EstadoInicio& m = w.Inicio;
  ui::Operador& op = ui::Operador::Actual();
  m.ModoFacturaElectronica = false;
  if (!ModGlobal::Estado().gParametroAdicional.contains(QLatin1StringView("FacturaElectronica"), Qt::CaseInsensitive))
    return;
  if (!CfgSi(QStringLiteral("USAFCELECTRONICA"))) {
    op.MsgBox(QStringLiteral("El sistema no esta correctamente configurado para trabajar con facturacion electronica, por "
                             "favor, pongase en contacto con su proveedor de sistemas!!!"),
              ui::vbInformation, kTitulo);
    // The return after it keeps the rest of the set-up from running if the call comes back.
    TerminaPrograma(kFinConfiguracion);
    return;
  }
  // The workstation's own key goes first: a PC named CAJA1 reads "PV_eFactura_CAJA1", and only a
  // blank value there leads to the general "PV_eFactura".
  QString pv = vb::Trim(Cfg(QStringLiteral("PV_eFactura_") + util::NombrePC()));
  if (pv.isEmpty()) pv = vb::Trim(Cfg(QStringLiteral("PV_eFactura")));
  int lecturas = 0;
  // Entered only when both keys are blank. A business unit that does not use electronic invoicing
  // goes straight to the message and the end of the program.
  while (vb::Trim(pv).isEmpty()) {
    const QString unidad = vb::Trim(w.LblUneg->text());
    const QString usa = vb::CStr(Db().DatosTabla(QStringLiteral("V_TA_UNIDADNEGOCIO"), unidad, QStringLiteral("Usaefc"),
                                                 QStringLiteral("Codigo"), vb::Variant(8), QString(), true, false));
    if (ModGlobal::ValorBooleano(usa, false)) {
      pv = vb::CStr(Db().DatosTabla(QStringLiteral("V_TA_UNIDADNEGOCIO"), unidad, QStringLiteral("PDV"),
                                    QStringLiteral("Codigo"), vb::Variant(8), QString(), true, false));
      // A blank point of sale is read again, and one found in the first three readings ends the
      // loop through its condition; reaching the fourth reading ends the program.
      if (++lecturas < 4) continue;
    }
    if (!vb::Trim(pv).isEmpty() && lecturas < 4) break;
    op.MsgBox(QStringLiteral("FACTURACION ELECTRONICA\r\nFalta configurar el punto de venta para la pc actual, verifique "
                             "los datos desde configuracion del sistema, solapa Facturacion Electronica - Web Service - On "
                             "Line"),
              ui::vbInformation, kTitulo);
    TerminaPrograma(kFinConfiguracion);
    return;
  }
  m.PuntoVentaElectronico = CuatroDigitos(vb::Trim(pv));
  m.PuntoVentaCpte = m.PuntoVentaElectronico;
  // Set only now, when a point of sale is known, so every early return above leaves the mode off.
  m.ModoFacturaElectronica = true;

  w.CmbTC->clear();
  // Marked before the list is filled with the electronic types; Inicializa puts this mark back to
  // false.
  w.gCmnCpte().esElectronica = true;
  AgregaTiposElectronicos();
  w.CmbTC->setCurrentIndex(0);
  for (QLabel* l : {w.lblDetalle, w.Label2, w.LblTotal}) Azul(l);
  inicio::Campo(w, QStringLiteral("SUCURSAL"))->setText(m.PuntoVentaElectronico);
  QLineEdit* cuenta = inicio::Campo(w, QStringLiteral("CUENTA"));
  // Inicializa writes the customers' title into the empty account box, so a text equal to that
  // title means that no customer has been named and there is nothing to validate.
  if (!Igual(vb::Trim(cuenta->text()), vb::Trim(ModGlobal::Estado().TituloClientes))) w.CampoValida(cuenta);
}

}  // namespace voucher
