// FrmMvVentas: a pending supplier credit note (the "NCPE" entry a return to a supplier leaves,
// not reconciled yet) loaded into a supplier debit note: its first journal line gives the
// supplier and the detail text, every further line an other-concept line (but the one of the
// goods' VAT difference account), the detail text follows as text-only lines, and the VAT rate
// of the voucher the entry came from is kept for the save.
#include <QLabel>
#include <QLineEdit>

#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ado/Enums.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

namespace {

namespace O = ColConceptos;
using vb::Igual;

constexpr int kLargoDetalle = 45;

}  // namespace

void FrmMvVentas::CargaNotaCreditoPendiente(const CargaPendiente& carga) {
  const QString& TC = carga.TC;
  if (!Igual(vb::Trim(TC), "NCPE")) return;
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  const QString excluida = vb::Trim(ModGlobal::Cfg(QStringLiteral("CUENTADIFMERCADERIAIVA"), QStringLiteral("DATOS")));
  const QString& id = carga.IdComprobante;
  const ClaveComprobante clave = ClaveComprobante::DeTexto(id);
  const QString &sucursal = clave.Sucursal(), &numero = clave.Numero(), &letra = clave.Letra();
  PoneCampo(QStringLiteral("AP_SUCURSAL"), sucursal);
  PoneCampo(QStringLiteral("AP_NUMERO"), numero);
  PoneCampo(QStringLiteral("AP_LETRA"), letra);
  lblTC->setText(TC);
  QString detalle;

  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT * FROM @ADMIN_MV_ASIENTOS WHERE TC = ") + db.SQLValue(vb::Variant(TC)) +
                        QStringLiteral(" AND SUCURSAL = ") + db.SQLValue(vb::Variant(sucursal)) +
                        QStringLiteral(" AND NUMERO = ") + db.SQLValue(vb::Variant(numero)) + QStringLiteral(" AND LETRA = ") +
                        db.SQLValue(vb::Variant(letra)) + QStringLiteral(" ORDER BY SECUENCIA"),
                    rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly);
  if (maestros::HayFila(rs)) {
    // The VAT rate of the voucher the entry came from: its journal line of the supplier.
    const QString cuenta = maestros::Campo(rs, QStringLiteral("Cuenta"));
    const QString origen = vb::Trim(maestros::Campo(rs, QStringLiteral("Cpte_Origen")));
    if (origen.size() == 13) {
      const ClaveComprobante deOrigen = ClaveComprobante::DeTexto(origen);
      const QString condicion = QStringLiteral("  TC = ") + db.SQLValue(vb::Variant(maestros::Campo(rs, QStringLiteral("Tc_Origen")))) +
                                QStringLiteral(" AND SUCURSAL = ") + db.SQLValue(vb::Variant(deOrigen.Sucursal())) +
                                QStringLiteral(" AND NUMERO = ") + db.SQLValue(vb::Variant(deOrigen.Numero())) +
                                QStringLiteral(" AND LETRA = ") + db.SQLValue(vb::Variant(deOrigen.Letra()));
      const vb::Variant alicuota = db.DatosTabla(QStringLiteral("mv_asientos"), cuenta, QStringLiteral("liva_aliciva"),
                                                 QStringLiteral("CUENTA"), vb::Variant(8), condicion, false);
      Comprobante.AlicIvaOrigen = util::TextoANumero(util::TextoCampo(alicuota));
    } else {
      Comprobante.AlicIvaOrigen = Inicio.AlicIvaGeneral;
    }
    detalle = maestros::Campo(rs, QStringLiteral("Detalle"));
    // The supplier, validated as typed: its data follow.
    QLineEdit* caja = Campo(QStringLiteral("CUENTA"));
    caja->setText(cuenta);
    CampoActual = caja;
    CampoValida(caja);
    CampoActual = nullptr;
    gCmnCpte().InicializaGrids(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, &EditorDe(TxtEdit), &EditorDe(txtEdit2),
                               &EditorDe(txtEdit3), obj(), FNTC(), MSFlexGrid4);
    CargaAnchoColumnas();
    ui::FlexGrid& g = *MSFlexGrid3;
    for (rs.MoveNext(); !rs.Eof(); rs.MoveNext()) {
      const QString cuentaLinea = maestros::Campo(rs, QStringLiteral("Cuenta"));
      if (!excluida.isEmpty() && Igual(excluida, cuentaLinea)) continue;
      const int r = g.Rows() - 1;
      g.SetRow(r);
      g.SetTextMatrix(r, O::Cuenta, cuentaLinea);
      g.SetTextMatrix(r, O::Detalle, cuentaLinea + QStringLiteral(" ") +
                                         util::TextoCampo(db.DatosTabla(QStringLiteral("MA_CUENTAS"), vb::Trim(cuentaLinea),
                                                                         QStringLiteral("DESCRIPCION"))));
      const QString importe = maestros::Campo(rs, QStringLiteral("Importe"));
      g.SetTextMatrix(r, O::ImporteSinIVA, importe);
      g.SetTextMatrix(r, O::IdBonificacion, QStringLiteral("0"));
      g.SetCol(O::ImporteSinIVA);
      ValidaImporteOtroConcepto(importe);
      g.SetRows(g.Rows() + 1);
    }
    // The detail in pieces of 45 characters, at least one.
    QString resto = detalle;
    do {
      const QString pieza = resto.left(kLargoDetalle);
      resto = resto.size() > kLargoDetalle ? resto.mid(kLargoDetalle) : QString();
      const int r = g.Rows() - 1;
      g.SetRow(r);
      g.SetTextMatrix(r, O::Cuenta, QString());
      g.SetTextMatrix(r, O::Detalle, pieza);
      g.SetTextMatrix(r, O::ImporteSinIVA, QString());
      g.SetTextMatrix(r, O::IdBonificacion, QString());
      g.SetCol(O::ImporteSinIVA);
      g.SetRows(g.Rows() + 1);
    } while (!resto.isEmpty());
  }
  db.CierraRecordset(rs);
  DetalleOn(true);
}

void FrmMvVentas::ValidaImporteOtroConcepto(const QString& importe) {
  txtEdit3->setText(importe);
  EditorDe(txtEdit3).SetDataField(QStringLiteral("OCImporteSinIva"));
  EditorDe(txtEdit3).SetTag(QString());
  CampoActual = txtEdit3;
  CampoValida(txtEdit3);
  CampoActual = nullptr;
}

}  // namespace voucher
