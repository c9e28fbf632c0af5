// FrmMvVentas: the automatic voucher a caller asks for in the start parameter
// ("AUTOCptes|type|account[@branch]|date|concept|switch"). The header is filled from the items,
// the other-concept lines from the account's standing charges (MA_CUENTAS_AUTOCPTESDET: plain
// charges, instalment plans, the stamp duty "ESTAMPCABA" without VAT), and the voucher is saved
// at once when the switch is "0", "Falso" or "False". No operator takes part in a save at once:
// a voucher type the list does not hold saves nothing, and the failure is written to the error
// log and left for the caller.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QRegularExpression>

#include "common/sql/Formatos.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"
#include "session/Rendimiento.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/ClienteCabecera.h"
#include "voucher/form/TipoComprobante.h"
#include "voucher/form/LecturaInicio.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/inicio/ArranqueVentana.h"
#include "voucher/form/widgets/lineas/ControlesLaterales.h"

namespace voucher {

namespace O = ColConceptos;

namespace {

using vb::Igual;

QString Importe(const QString& texto) {
  return vb::CStr(ModGlobal::FmtMoneda(texto, ModGlobal::kDecimalesConfigurados));
}

}  // namespace

void ArranqueVentana::LineaAutoCpte(ado::Recordset& Rs, const QString& Fecha) {
  ui::FlexGrid& g = *w.MSFlexGrid3;
  const int r = g.Rows() - 1;
  const auto campo = [&](const char* nombre) { return maestros::Campo(Rs, QString::fromLatin1(nombre)); };
  const QString detalle = campo("Detalle");
  const QString importe = campo("Importe");
  const QString textoCuotas = vb::Trim(campo("Cuotas"));
  const QString textoUltima = vb::Trim(campo("nroultimacuota"));
  const double cuotas = util::TextoANumero(textoCuotas);
  if (cuotas > 0) {
    // An instalment plan bills its next instalment while there is one; a plan already billed
    // whole (or without a next instalment) leaves its row empty.
    if (!textoUltima.isEmpty() && util::TextoANumero(textoUltima) <= cuotas) {
      g.SetTextMatrix(r, O::Detalle, detalle + QStringLiteral(" Cuota ") + textoUltima + QStringLiteral(" de ") + textoCuotas);
      g.SetTextMatrix(r, O::ImporteSinIVA, Importe(importe));
    }
    return;
  }
  g.SetTextMatrix(r, O::Detalle, ColocaPeriodo(detalle, Fecha));
  g.SetTextMatrix(r, O::ImporteSinIVA, Importe(importe));
  if (Igual(vb::Trim(detalle), "ESTAMPCABA")) {
    g.SetTextMatrix(r, O::Importe, Importe(importe));
    g.SetTextMatrix(r, O::AuxEsExento, QStringLiteral("-1"));
  }
}

void ArranqueVentana::AutoCptesInicio() {
  auto& sesion = ModGlobal::Estado();
  const float t = ModGlobal::Timer();
  w.RegistraPerf(QStringLiteral("FrmMvVentas.VerificarAUTOCptes inicio"), t);
  sesion.pAUTOCptes = true;
  w.Inicio.ErrorAutoCpte.clear();

  const QStringList items = sesion.gParametroAdicional.split(QLatin1Char('|'));
  if (items.size() < 6) {
    vb::Raise(9, QStringLiteral("VerificarAUTOCptes"), QStringLiteral("Subscript out of range"));
  }
  const QString tipo = items[1];
  QString cuenta = items[2];
  QString sucursal;
  if (Igual(tipo, "FP")) w.Inicio.ModoFacturaElectronica = false;
  const int arroba = cuenta.indexOf(QLatin1Char('@'));
  if (arroba > 0) {
    sucursal = cuenta.mid(arroba + 1);
    cuenta = cuenta.left(arroba);
  }
  const QString fecha = items[3];
  const QString concepto = items[4];
  const QString interruptor = items[5];
  if (cuenta.isEmpty()) return;

  // The type by its code (the entry's last four characters, trimmed). A type the list does not
  // hold would build the voucher under another type: nothing is built or saved.
  const QString buscado = vb::Trim(tipo);
  int indice = -1;
  for (int i = 0; i < w.CmbTC->count(); ++i) {
    if (CodigoDeEntrada(w.CmbTC->itemText(i)).compare(buscado, Qt::CaseInsensitive) == 0) {
      indice = i;
      break;
    }
  }
  if (indice < 0) {
    w.Inicio.ErrorAutoCpte = QStringLiteral("Comprobante automatico de la cuenta ") + cuenta +
                    QStringLiteral(" no generado: el tipo de comprobante ") + buscado +
                    QStringLiteral(" no esta habilitado");
    ModGlobal::AgregaLineaLogErrores(ModGlobal::LineaLogErrores(QDateTime::currentDateTime(),
                                                                QStringLiteral("VerificarAUTOCptes"), w.Inicio.ErrorAutoCpte, 0));
    w.RegistraPerf(QStringLiteral("FrmMvVentas.VerificarAUTOCptes tipo inexistente ") + buscado, t);
    w.Inicio.pAceptar = false;
    w.Inicio.pCancelar = true;
    return;
  }
  if (w.CmbTC->currentIndex() != indice) w.CmbTC->setCurrentIndex(indice);

  w.chkDatosImg->setChecked(false);
  w.Laterales().chkDatosImg_Click();

  // The voucher's date is in the header before the account is validated: the due date the
  // account's sale condition proposes is counted from it, not from the date the window had.
  w.PoneCampo(QStringLiteral("Fecha"), fecha);
  w.PoneCampo(QStringLiteral("CUENTA"), cuenta);
  w.PoneCampo(QStringLiteral("SucursalCuenta"), sucursal);
  w.CampoValida(w.Campo(QStringLiteral("CUENTA")));
  w.PoneCampo(QStringLiteral("Fecha"), fecha);
  w.CampoValida(w.Campo(QStringLiteral("Fecha")));
  w.PoneCampo(QStringLiteral("CONCEPTO"), concepto);

  // The standing charges of the account and branch (an empty branch is branch 0).
  ui::FlexGrid& g = *w.MSFlexGrid3;
  g.SetRows(g.FixedRows());
  data::DB_Dll& db = maestros::Principal();
  const QString numeroSucursal = sucursal.isEmpty() ? QStringLiteral("0") : sucursal;
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT * FROM MA_CUENTAS_AUTOCPTESDET with(nolock) WHERE CUENTA = ") +
                        db.SQLValue(cuenta) + QStringLiteral(" AND SucursalCuenta = ") +
                        db.SQLValue(QString::number(vb::CLng(vb::Variant(util::TextoANumero(numeroSucursal))))),
                    rs);
  const QString fechaCabecera = w.TextoCampo(QStringLiteral("Fecha"));
  bool hayFilas = false;
  if (rs.State() != ado::adStateClosed) {
    while (!rs.Eof()) {
      hayFilas = true;
      g.SetRows(g.Rows() + 1);
      LineaAutoCpte(rs, fechaCabecera);
      rs.MoveNext();
    }
  }
  if (hayFilas) w.SSTab1->setCurrentIndex(2);
  db.CierraRecordset(rs);

  w.RegistraPerf(QStringLiteral("FrmMvVentas.VerificarAUTOCptes despues cargar detalle cliente=") + cuenta, t);
  w.VerAutoFacturaAdicionales();
  w.RegistraPerf(QStringLiteral("FrmMvVentas.VerificarAUTOCptes despues VerAutoFacturaAdicionales cliente=") + cuenta, t);

  w.Inicio.GrabaConOperador = true;
  if (Igual(interruptor, "0") || Igual(interruptor, "Falso") || Igual(interruptor, "False")) {
    w.Inicio.GrabaConOperador = false;
    w.RegistraPerf(QStringLiteral("FrmMvVentas.VerificarAUTOCptes antes GRABAR cliente=") + cuenta, t);
    QString grabar = QStringLiteral("GRABAR");
    w.UtilTql1_click(grabar);
    w.RegistraPerf(QStringLiteral("FrmMvVentas.VerificarAUTOCptes despues GRABAR cliente=") + cuenta, t);
  }
}

}  // namespace voucher
