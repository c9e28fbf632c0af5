// FrmMvVentas: the closing steps of a load: the pending supplier credit note made the debit
// note's lines (FrmMvVentas_CargaCierreNCPE.cpp), the window unlocked, the bulk-insertion menus
// locked when the lines must stay as the source has them, the two client firms' order invoicing,
// and the voucher's totals computed again without the totals window, the new total shown in the
// total label and the status bar.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "common/sql/Formatos.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ast.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/lineas/FrmMvVentas_CalculoLineaInterno.h"

namespace voucher {

namespace {

using vb::Igual;

bool Contiene(const QString& texto, const char* palabra) {
  return texto.contains(QString::fromLatin1(palabra), Qt::CaseInsensitive);
}

}  // namespace

void FrmMvVentas::CargaCierre(CargaPendiente& carga) {
  CargaNotaCreditoPendiente(carga);
  HabilitaGrabar(true);
  // Lines that must stay as the source has them admit no bulk insertion.
  if ((Igual(vb::Trim(carga.TC), "NP") && Comprobante.FacturandoNPPreparada) || Comprobante.CargadoDesdeOrigen) {
    for (QAction* menu : {MnuImportar, MnuInsertar, MnuInsertarBorrador, Mnu_LeerBalanza, MnuUltimosPrecios}) {
      if (menu) menu->setEnabled(false);
    }
  }
  CargaCierreFirmas();
  TotalizaSinDialogo();
}

void FrmMvVentas::CargaCierreFirmas() {
  using Analisis = void (FrmMvVentas::*)(const QString&);
  // The four tests of a firm's order invoicing, each on its own.
  const auto analiza = [&](Analisis analisis) {
    const QString parametro = ModGlobal::Estado().gParametroAdicional;
    const QString tipo = vb::Trim(FNTC());
    if (Contiene(parametro, "FP")) (this->*analisis)(QStringLiteral("FP"));
    if (Contiene(parametro, "FacturaElectronica") && Igual(tipo, "FC")) (this->*analisis)(QStringLiteral("FC"));
    if (vb::Trim(parametro).isEmpty() && (Igual(tipo, "FC") || Igual(tipo, "FP"))) (this->*analisis)(QString());
    if (!Contiene(ModGlobal::Estado().gParametroAdicional, "FP")) {
      CmbTC->setCurrentIndex(ObtieneIndexTC(QStringLiteral("eFC")));
      CmbTC->setEnabled(true);
    }
  };
  if (Inicio.FacturacionPedidosMorvel) analiza(&FrmMvVentas::Morvel_AnalizaComprobante);
  if (Inicio.FacturacionPedidosKelto) {
    const QString condicion = vb::Trim(ModGlobal::Cfg(QStringLiteral("CondicionVtaKelto_") +
                                                      vb::Trim(TextoCampo(QStringLiteral("IDCOND_CPRA_VTA")))));
    if (!condicion.isEmpty() && util::TextoAImporte(condicion) > vb::Currency()) {
      analiza(&FrmMvVentas::Kelto_AnalizaComprobante);
    }
  }
}

void FrmMvVentas::TotalizaSinDialogo() {
  const QString condicion = vb::Trim(TextoCampo(QStringLiteral("CONDICIONIVA")));
  const QString letra = LetraEfectiva(ast::LetraComprobante(Comprobante.CondIvaEmpresa, condicion));
  clsTotales::ArgumentosTotalizar a;
  a.ExIvaServicios = ChkServiciosExentos->isChecked();
  a.ExIvaArticulos = ChkInsumosExentos->isChecked();
  a.ExIvaOtros = ChkOtrosExentos->isChecked();
  a.MuestraFormTotales = false;
  a.Proveedor = QStringLiteral("NOENVIADO");
  a.SoloTotalizar = true;
  a.IDPercIB = TextoCampo(QStringLiteral("RETIBR_IdRetencion"));
  a.IdPercIVA = TextoCampo(QStringLiteral("RETIVA_IdRetencion"));
  a.Totalmanual = false;
  a.TotalizaTarjeta = false;
  clsTotales& totales = Totales();
  totales.Totalizar(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, condicion, letra, a);
  // The status bar shows the same total (and the lines' bundles, kilos and cubic metres), not
  // the one the lines left there while they were loaded.
  calculo::PanelesDeBarra barra(StatB);
  totales.MuestraImporte(calculo::Texto(totales.mTotal), &barra, nullptr, QString());
  LblTotal->setText(vb::CStr(ModGlobal::FmtMoneda(vb::CStr(vb::Variant(totales.mTotal)), vb::Variant(2), 1)));
}

}  // namespace voucher
