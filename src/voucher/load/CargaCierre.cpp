// The closing steps of a load: the pending supplier credit note (the "NCPE" entry a return to a
// supplier leaves, not reconciled yet) made the supplier debit note's lines, the window unlocked,
// the bulk insertion locked when the lines must stay as the source has them, the two client
// firms' order invoicing and the voucher's totals computed again without the totals window.
// The credit note: its first journal line gives the supplier and the detail text, every further
// line an other-concept line (but the one of the goods' VAT difference account), the detail text
// follows as text-only lines, and the VAT rate of the voucher the entry came from is kept for the
// save.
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
#include "voucher/load/MotorCarga.h"

namespace voucher {

namespace {

namespace O = ColConceptos;
using vb::Igual;

constexpr int kLargoDetalle = 45;

bool Contiene(const QString& texto, const char* palabra) {
  return texto.contains(QString::fromLatin1(palabra), Qt::CaseInsensitive);
}

}  // namespace

void MotorCarga::CargaCierre(CargaPendiente& carga) {
  CargaNotaCreditoPendiente(carga);
  preguntas_.HabilitaGrabar();
  // Lines that must stay as the source has them admit no bulk insertion.
  if ((Igual(vb::Trim(carga.TC), "NP") && cpte_.Comprobante.FacturandoNPPreparada) || cpte_.Comprobante.CargadoDesdeOrigen) {
    preguntas_.BloqueaInsercionMasiva();
  }
  CargaCierreFirmas();
  preguntas_.TotalizaComprobante();
}

void MotorCarga::CargaNotaCreditoPendiente(const CargaPendiente& carga) {
  const QString& TC = carga.TC;
  if (!Igual(vb::Trim(TC), "NCPE")) return;
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  const QString excluida = vb::Trim(ModGlobal::Cfg(QStringLiteral("CUENTADIFMERCADERIAIVA"), QStringLiteral("DATOS")));
  const ClaveComprobante clave = ClaveComprobante::DeTexto(carga.IdComprobante);
  const QString &sucursal = clave.Sucursal(), &numero = clave.Numero(), &letra = clave.Letra();
  preguntas_.PoneCampo(QStringLiteral("AP_SUCURSAL"), sucursal);
  preguntas_.PoneCampo(QStringLiteral("AP_NUMERO"), numero);
  preguntas_.PoneCampo(QStringLiteral("AP_LETRA"), letra);
  preguntas_.PoneTipoOrigen(TC);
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
      cpte_.Comprobante.AlicIvaOrigen = util::TextoANumero(util::TextoCampo(alicuota));
    } else {
      cpte_.Comprobante.AlicIvaOrigen = cpte_.Inicio.AlicIvaGeneral;
    }
    detalle = maestros::Campo(rs, QStringLiteral("Detalle"));
    // The supplier, validated as typed: its data follow.
    preguntas_.IngresaCampo(QStringLiteral("CUENTA"), cuenta);
    preguntas_.IniciaGrillasConTotales();
    ui::FlexGrid& g = cpte_.OtrosConceptos;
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
      preguntas_.IngresaImporteConcepto(importe);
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
  preguntas_.HabilitaDetalle();
}

void MotorCarga::CargaCierreFirmas() {
  // The four tests of a firm's order invoicing, each on its own.
  const auto analiza = [&](PreguntasCarga::FirmaPedidos firma) {
    const QString parametro = ModGlobal::Estado().gParametroAdicional;
    const QString tipo = vb::Trim(preguntas_.TipoComprobante());
    if (Contiene(parametro, "FP")) preguntas_.AnalizaPedidosFirma(firma, QStringLiteral("FP"));
    if (Contiene(parametro, "FacturaElectronica") && Igual(tipo, "FC")) preguntas_.AnalizaPedidosFirma(firma, QStringLiteral("FC"));
    if (vb::Trim(parametro).isEmpty() && (Igual(tipo, "FC") || Igual(tipo, "FP"))) preguntas_.AnalizaPedidosFirma(firma, QString());
    if (!Contiene(ModGlobal::Estado().gParametroAdicional, "FP")) preguntas_.EligeTipo(QStringLiteral("eFC"));
  };
  if (cpte_.Inicio.FacturacionPedidosMorvel) analiza(PreguntasCarga::FirmaPedidos::Morvel);
  if (cpte_.Inicio.FacturacionPedidosKelto) {
    const QString condicion = vb::Trim(ModGlobal::Cfg(QStringLiteral("CondicionVtaKelto_") +
                                                      vb::Trim(preguntas_.TextoCampo(QStringLiteral("IDCOND_CPRA_VTA")))));
    if (!condicion.isEmpty() && util::TextoAImporte(condicion) > vb::Currency()) analiza(PreguntasCarga::FirmaPedidos::Kelto);
  }
}

}  // namespace voucher
