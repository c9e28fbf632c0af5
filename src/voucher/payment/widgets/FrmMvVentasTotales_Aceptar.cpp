// How the totals dialog ends: the accept buttons, the cancel, DatosValidos, Aceptar and
// CargarValores.
#include <QCheckBox>
#include <QLineEdit>

#include "data/SesionDatos.h"
#include "platform/ui/Operador.h"
#include "platform/ui/Teclas.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Preload.h"
#include "voucher/payment/ServiciosPago.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"
#include "voucher/payment/widgets/FrmMvVentasTotales_Interno.h"

namespace voucher {

using namespace dlgtotales;

namespace {

// Raises the dialog's nesting for the life of the object (a call that may re-enter the dialog).
class Anidado {
 public:
  explicit Anidado(int& n) : n_(n) { ++n_; }
  ~Anidado() { --n_; }
  Anidado(const Anidado&) = delete;
  Anidado& operator=(const Anidado&) = delete;

 private:
  int& n_;
};

int EstadoMarca(const QCheckBox* c) { return ValorMarca(c->checkState()); }

}  // namespace

void FrmMvVentasTotales::CmdAceptar_Click() {
  // 1. The first accept on the totals tab leads to the payment tab.
  if (SSTab1->Tab() == 0 && SSTab1->TabVisible(1)) {
    MuestraVuelto();
    SSTab1->SetTab(1);
    return;
  }
  // 2. A pending change of the global discount is taken in.
  if (!pEsProveedores) {
    CampoValida(Campo(QStringLiteral("PorcentDescuento")));
    if (IndiceCampoActivo == IndiceDe(QStringLiteral("ImpDescuento"))) CampoValida(Campo(QStringLiteral("ImpDescuento")));
  }
  // 3.
  Aceptando = true;
  // 4.
  if (!AlicuotasIvaValidas()) {
    ui::Operador::Actual().MsgBox(QStringLiteral("Datos no válidos, no puede haber neto gravado sin alícuotas de iva"),
                                  ui::vbInformation, QStringLiteral("Aviso al Usuario"));
    return;
  }
  // 5. Duplicate payment rows stop the accept.
  bool duplicado = false;
  ObtieneTotales(duplicado);
  if (duplicado) return;
  // 6. A code and an amount typed but not confirmed become a payment row. When the quick entry
  // refuses them, its message has said why and the accept stops there.
  const int cierres = CierresAceptar;
  if (Importe(TxtTot_Cobrado->text()) == Money()) {
    ObtieneTotales(duplicado);
    if (duplicado) return;
    ErrorValidacion = false;
    if (!vb::Trim(TxtAux1->text()).isEmpty()) {
      int tecla = ui::vbKeyReturn;
      TxtAux1_KeyPress(tecla);
    }
    if (CierresAceptar != cierres) return;  // the quick entry accepted the dialog already
    if (ErrorValidacion) return;
    if (!vb::Trim(TxtAux2->text()).isEmpty()) {
      int tecla = ui::vbKeyReturn;
      TxtAux2_KeyPress(tecla);
    }
    if (CierresAceptar != cierres) return;
    if (ErrorValidacion) return;
  }
  // 7.
  Aceptar();
}

bool FrmMvVentasTotales::AlicuotasIvaValidas() const {
  const Money tasas = ImporteDe(Campo(QStringLiteral("AlicIva"))) + ImporteDe(Campo(QStringLiteral("AlicIVARec"))) +
                      ImporteDe(Campo(QStringLiteral("AlicIVA2"))) + ImporteDe(Campo(QStringLiteral("AlicIVA3")));
  const std::int16_t condicion = session::EstadoConfiguracion::Actual().CondicionIvaEmpresaNum;
  return !(tasas == Money() && ImporteDe(Campo(QStringLiteral("NetoGravado"))) != Money() && condicion != 5 &&
           condicion != 7);
}

void FrmMvVentasTotales::Command2_Click() {
  data::IgnoraErrores([&] {
    if (auto v = ServiciosPago::Actual().ventana) v->PresionaBotonImpresion(1);
  });
  CmdAceptar_Click();
}

void FrmMvVentasTotales::Command1_Click() {
  data::IgnoraErrores([&] {
    if (auto v = ServiciosPago::Actual().ventana) v->PresionaBotonImpresion(5);
  });
  CmdAceptar_Click();
}

void FrmMvVentasTotales::CmdCancelar_Click() {
  // A row already charged on the terminal asks first; No keeps the dialog open.
  bool puede = true;
  data::IgnoraErrores([&] { puede = PuedeCancelarConCobros(); });
  if (!puede) return;
  Aceptando = false;
  pImprimirRecibo = false;
  pAcepto = false;
  hide();
}

void FrmMvVentasTotales::CmdConsulta_Click() { CmdConsultar(); }

void FrmMvVentasTotales::Aceptar() {
  ui::FlexGrid& g = *MSFlexGrid2;
  // 1. Terminal charges of the rows not charged yet.
  for (int r = 1; r < g.Rows(); ++r) {
    const QString codigo = vb::Trim(g.TextMatrix(r, 0));
    if (!ModGlobal::ObtieneConfigPoint(codigo) || vb::Trim(g.TextMatrix(r, 13)).size() >= 2) continue;
    const int cierres = CierresAceptar;
    bool cobrado = false;
    {
      Anidado anidado(Anidamiento);
      int fila = r;
      cobrado = ProcesarPagoPointFila(fila);
    }
    if (!cobrado) {
      ui::Operador::Actual().MsgBox(QStringLiteral("El pago con Mercado Pago Point no fue aprobado o fue cancelado."),
                                    ui::vbInformation, QStringLiteral("Atencion"));
      ErrorValidacion = true;
      return;
    }
    // The charge ran the accept itself.
    if (pAcepto || CierresAceptar != cierres) return;
  }
  // 2.
  bool duplicado = false;
  ObtieneTotales(duplicado);
  // 3. The receipt choice is kept for the next voucher: written when it is not what the settings
  // hold already (a key without a row reads " ", so the first accept stores it).
  {
    const QString clave = QStringLiteral("ImprimeRecibo_") + data::SesionDatos::Actual().NombreEjecutable;
    const vb::Variant marca(EstadoMarca(ChkImprimeCobranza));
    if (ModGlobal::Cfg(clave, QStringLiteral("DATOS")) != ModGlobal::TextoValorCfg(marca)) ModGlobal::GrabaCfg(clave, marca);
  }
  // 4.
  if (!DatosValidos()) return;
  // 5, 6.
  CargarValores();
  pImprimirRecibo = ChkImprimeCobranza->checkState() == Qt::Checked;
  pAcepto = true;
  Aceptando = false;
  // 7. The card surcharge becomes a voucher line; the engine totals the voucher again through
  // this window without showing it.
  // The payment totals reckon the surcharge from the rows every time: only the part that is not
  // on the voucher yet becomes a line, so that a second accept adds no second one.
  pCargoMediosDePago = CargoMediosDePago();
  SumaRecargoTarjeta();
  const Money recargo = Importe(TxtImporteRecargo->text()) - RecargoTarjeta;
  if (pCargoMediosDePago && recargo > Money()) {
    {
      Anidado anidado(Anidamiento);
      if (auto v = ServiciosPago::Actual().ventana) v->AgregoRegargo(recargo);
    }
    TxtTot_Debitos->setText(Formateado(Importe(TxtTot_Debitos->text()) + recargo));
    TxtImporteRecargo->setText(QString());
    UltimoPorcentDescuento = QStringLiteral("0");
    CampoValida(Campo(QStringLiteral("PorcentDescuento")));
    pNetoGravado = vb::CCur(vb::Variant(Campo(QStringLiteral("NetoGravado"))->text()));
  }
  // 8. Without payment rows (or on the totals tab) the accept is turned to the payment tab twice.
  if (SSTab1->Tab() == 0 || !pCargoMediosDePago) {
    pImprimirRecibo = false;
    mTotalRetGan = mTotalRetIB = mTotalRetIVA = Money();
    if (SSTab1->TabVisible(1)) {
      SSTab1->SetTab(1);
      ++IntentosSinMediosDePago;
      if (IntentosSinMediosDePago < 3) {
        // Turned back: the dialog stays open and is not accepted, and the operator is told why
        // and how many more accepts go through without payment.
        pAcepto = false;
        const int faltan = 3 - IntentosSinMediosDePago;
        ui::Operador::Actual().MsgBox(
            QStringLiteral("No hay medios de pago cargados.") + QStringLiteral("\r") +
                (faltan == 1 ? QStringLiteral("Para aceptar sin medios de pago, pulse Aceptar una vez más.")
                             : QStringLiteral("Para aceptar sin medios de pago, pulse Aceptar %1 veces más.").arg(faltan)),
            ui::vbInformation, QStringLiteral("Aviso al Usuario"));
        return;
      }
    }
  }
  // 9. The engine's modal call returns.
  ++CierresAceptar;
  hide();
}

bool FrmMvVentasTotales::DatosValidos() {
  ErrorValidacion = false;
  for (QLineEdit* c : TxtFields) {
    CampoValida(c);
    if (ErrorValidacion) return false;
  }
  ui::FlexGrid& g = *MSFlexGrid2;
  EditorActivo = txtEdit2;
  for (int r = 1; r < g.Rows(); ++r) {
    g.SetRow(r);
    g.SetCol(0);
    if (g.TextMatrix(r, 0).isEmpty()) continue;
    txtEdit2->setText(g.TextMatrix(r, 0));
    TextPropiedades(txtEdit2, 0);
    CampoValida(txtEdit2);
    if (ErrorValidacion) return false;
    TextPropiedades(txtEdit2, 5);
    txtEdit2->setText(g.TextMatrix(r, 5));
    CampoValida(txtEdit2);
    if (ErrorValidacion) return false;
    txtEdit2->setText(TextoDinero(Importe(g.TextMatrix(r, 7))));
    TextPropiedades(txtEdit2, 7);
    CampoValida(txtEdit2);
    if (ErrorValidacion) return false;
    txtEdit2->setText(g.TextMatrix(r, 6));
    TextPropiedades(txtEdit2, 6);
    CampoValida(txtEdit2);
    if (ErrorValidacion) return false;
  }
  return !ErrorValidacion;
}

void FrmMvVentasTotales::CargarValores() {
  auto importe = [&](const char* df) { return ImporteDe(Campo(QString::fromLatin1(df))); };
  auto doble = [&](const char* df) { return util::TextoANumero(Campo(QString::fromLatin1(df))->text()); };
  auto texto = [&](const char* df) { return Campo(QString::fromLatin1(df))->text(); };
  pParcial = importe("Parcial");
  pDescuento = doble("PorcentDescuento");
  pDescuento1 = doble("PorcentDescuento1");
  pDescuento2 = doble("PorcentDescuento2");
  pDescuento3 = doble("PorcentDescuento3");
  pImporteDescuento = importe("ImpDescuento");
  pImporteDescuento1 = importe("ImpDescuento1");
  pImporteDescuento2 = importe("ImpDescuento2");
  pImporteDescuento3 = importe("ImpDescuento3");
  pSubtotal = importe("SubTOTAL");
  pAlicIVA = texto("AlicIva");
  pAlicIVARec = texto("AlicIvaRec");
  pImporteIVA = importe("ImporteIVA");
  pImporteIVARec = importe("ImpIVARec");
  pPercepcionIVA = importe("PercepIVA");
  pPercepcionIBrutos = importe("PercepIb");
  pImpuestoInterno = importe("ImpuestoInt");
  pNetoGravado = importe("NetoGravado");
  pNetoNoGravado = importe("NetoNoGravado");
  pTotal = importe("TOTAL");
}

}  // namespace voucher
