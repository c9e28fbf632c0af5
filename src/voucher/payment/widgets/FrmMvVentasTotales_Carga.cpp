// The totals dialog's load step, activation, window keys, change of tab and InicializaGrids.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QShowEvent>
#include <QPushButton>
#include <optional>
#include <vector>

#include "common/forms/widgets/EstiloFormulario.h"
#include "data/DB_Dll.h"
#include "data/SesionDatos.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/driver/Driver.h"
#include "platform/ui/Teclas.h"
#include "platform/ui/widgets/AnchoTexto.h"
#include "platform/ui/widgets/ColoresQt.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Valores.h"
#include "platform/util/Ventanas.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/PuertosVentana.h"
#include "voucher/payment/ModMediosDePago.h"
#include "voucher/payment/ServiciosPago.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"
#include "voucher/payment/widgets/FrmMvVentasTotales_Interno.h"

namespace voucher {

using namespace dlgtotales;

namespace {

// Function key codes follow one another from vbKeyF1, so adding 1 gives F2 and adding 4 gives F5.
constexpr int kTeclaF2 = ui::vbKeyF1 + 1;
constexpr int kTeclaF5 = ui::vbKeyF1 + 4;

// Each word with its first letter in capitals and the rest in small letters.
QString EnPropio(const QString& texto) {
  // Everything goes to small letters first, so a caption stored in capitals does not keep them
  // after the first letter. "REPUESTOS-VARIOS S.A." comes out as "Repuestos-Varios S.A.".
  QString r = texto.toLower();
  bool inicio = true;
  for (QChar& c : r) {
    if (c.isLetter()) {
      if (inicio) c = c.toUpper();
      inicio = false;
    } else {
      // A space, a hyphen or a full stop opens a new word. Other characters, digits among them,
      // close the start, so "3RA LINEA" becomes "3ra Linea" with the r left small.
      inicio = c.isSpace() || c == QLatin1Char('-') || c == QLatin1Char('.');
    }
  }
  return r;
}

// Sets both pairs of palette roles because a label paints with Window and WindowText while a text
// box paints with Base and Text. Without the automatic fill a label would not paint its background
// colour.
void Colores(QWidget* w, const QColor& fondo, const QColor& texto) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, fondo);
  p.setColor(QPalette::Base, fondo);
  p.setColor(QPalette::WindowText, texto);
  p.setColor(QPalette::Text, texto);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// The executable's name is part of the key, so programs with different names keep separate receipt
// settings.
QString ClaveImprimeRecibo() {
  return QStringLiteral("ImprimeRecibo_") + data::SesionDatos::Actual().NombreEjecutable;
}

// A blank setting reads as 0, which PoneMarca shows as a clear box.
int ValorImprimeRecibo() {
  return static_cast<int>(vb::Val(ModGlobal::Cfg(ClaveImprimeRecibo(), QStringLiteral("DATOS"))));
}

// The reverse of ValorMarca: 1 ticks the box, 2 greys it, and any other number clears it.
void PoneMarca(QCheckBox* c, int valor) {
  c->setCheckState(valor == 1 ? Qt::Checked : (valor == 2 ? Qt::PartiallyChecked : Qt::Unchecked));
}

// The window's text measure, in twips, for the payment grid's column widths.
class MedidaDialogo : public MedidaTexto {
 public:
  explicit MedidaDialogo(const QWidget* ventana) : ventana_(ventana) {}
  int AnchoTexto(const QString& texto) const override {
    // The width comes in pixels and the grid's columns are set in twips, hence the factor. The
    // window's font is read at each call, so a later change of font is followed.
    return ui::AnchoTexto(ventana_->font(), texto) * ui::kTwipsPorPixel;
  }

 private:
  // Not owned. The window must outlive the measure, which InicializaGrids ensures by building it
  // as a local.
  const QWidget* ventana_;
};

}  // namespace

void FrmMvVentasTotales::CargaSiHaceFalta() {
  if (Cargado) return;
  // Raised before the load runs, so that anything in the load that leads back here returns at once
  // instead of loading a second time.
  Cargado = true;
  Form_Load();
}

// The load is a list of steps handed to CorrerPasos, and their order matters: the rates are
// settled before the first calculation, the tabs are chosen before the steps that ask which one is
// visible, and the grid has its columns before payments go into it. Move a step only after
// checking what later ones read.
void FrmMvVentasTotales::Form_Load() {
  auto caja = [&](const char* df) { return Campo(QString::fromLatin1(df)); };
  const bool esVenta = !pEsProveedores;
  // A lambda and not a stored value, because step 9 changes the tab's visibility and the later
  // steps must see the result.
  auto pagosVisible = [&] { return SSTab1->TabVisible(1); };
  auto lblVueltoNegro = [&] {
    Colores(lblVuelto, Qt::black, Qt::white);
    QWidget::setTabOrder(TxtAux1, TxtAux2);
  };
  const std::vector<data::Paso> pasos = {
      // 1. Look, icon, the quick-entry headings: given once, the window kept between vouchers
      // gets them back with its controls' first state (Reinicia).
      [&] {
        if (!estadoInicial_) {
          forms::AsignaIconoFormulario(this);
          forms::AplicarEstiloFormulario(this);
          for (QLineEdit* c : TxtFields) TextoGrisSiDeshabilitada(c);
          for (QLabel* l : Label6) Colores(l, ui::ColorQt(ui::OleColor(0x400000)), Qt::white);
          FrmBtn->update();
          util::PreparaControles(this, false);
          // Taken after the styling, so the state that is kept already includes the icon, colours
          // and fonts.
          TomaEstadoInicial();
        }
        // Outside the block above on purpose of order: a kept window loads again for each voucher
        // and must not inherit the earlier voucher's attempts or payment state.
        IntentosSinMediosDePago = 0;
        Pagos.Reset();
        return true;
      },
      // 2. VAT rates.
      [&] {
        // A rate handed over by the caller wins; the configured one is read only when the rate
        // amounts to zero. A pAlicIVA of 10.5 stays, an empty one takes PIVA, and with
        // pEsComprobanteC an empty one stays empty.
        if (Importe(pAlicIVA) == Money() && !pEsComprobanteC) pAlicIVA = Cfg("PIVA");
        pAlicIVARec = Cfg("PIVARec");
        const std::int16_t condicion = session::EstadoConfiguracion::Actual().CondicionIvaEmpresaNum;
        // Comes after the configured rates are read, so for these two company conditions zero
        // replaces both of them, and also a rate given by the caller.
        if (condicion == 5 || condicion == 7) {
          pAlicIVA = QStringLiteral("0");
          pAlicIVARec = QStringLiteral("0");
        }
        return true;
      },
      // 3.
      [&] {
        MedioPagoContado = Cfg("MedioDePagoContado");
        UsaDescuentoDiferencialPorSolapa = Cfg("UsaDescuentoDiferencialPorSolapa");
        // CampoValidaPago takes its short path while Aceptando is true, so the flag has to be down
        // before any payment cell is validated.
        Aceptando = false;
        YaPaso = false;
        return true;
      },
      // 4. Only the customer conditions 2 and 6 bear the surcharge rate.
      [&] {
        // Has to follow step 2, which would otherwise put the configured surcharge rate back.
        const QString cond = vb::Trim(pCondicionIVA);
        if (cond != QLatin1String("2") && cond != QLatin1String("6")) pAlicIVARec = TextoDinero(Money());
        return true;
      },
      // 5.
      [&] {
        // Hidden for everyone first; step 6 shows it again for purchases only.
        CmdCargaPercepciones->setVisible(false);
        return true;
      },
      // 6. Purchase or sale.
      [&] {
        if (pEsProveedores) {
          CmdCargaPercepciones->setVisible(true);
          // The amounts as handed over are put aside here, before step 7 runs the first
          // calculation.
          ParcialBase = pParcial;
          NetoGravadoBase = pNetoGravado;
          NetoGravado2Base = pNetoGravado2;
          NetoGravado3Base = pNetoGravado3;
          NetoNoGravadoBase = pNetoNoGravado;
          ChkNoPasarACosto->setVisible(true);
          ChkNoPasarACosto->setCheckState(Qt::Unchecked);
        } else {
          // The boxes of the second and third rate appear only when their tax is not zero. With
          // pImporteIVA2 at 0 and pImporteIVA3 at 21, the second pair and its label are hidden and
          // the third is shown. The flag is applied both ways, so a kept window does not show the
          // previous voucher's layout.
          const bool segunda = pImporteIVA2 != Money();
          caja("AlicIVA2")->setVisible(segunda);
          caja("ImpIVA2")->setVisible(segunda);
          lblTotales[21]->setVisible(segunda);
          const bool tercera = pImporteIVA3 != Money();
          caja("AlicIVA3")->setVisible(tercera);
          caja("ImpIVA3")->setVisible(tercera);
          lblTotales[2]->setVisible(tercera);
        }
        return true;
      },
      // 7. The bases and the first computation.
      [&] {
        // The bases and both recalculation flags are set ahead of CalcularTotales, so the first
        // calculation works on this voucher's figures. For a sale this is the only place in the
        // load where ParcialBase is set.
        ParcialBase = pParcial;
        BaseDtoServicios = pServiciosSinIVA;
        BaseDtoArticulos = pRepuestosSinIVA;
        BaseDtoOtrosConceptos = pOtrosSinIVA;
        RecalcularIVA = RecalcularIVA2 = true;
        CalcularTotales(true, true);
        return true;
      },
      // 8. Section captions.
      [&] {
        lbldescServicios->setText(EnPropio(vb::Trim(Cfg("SolapaServicios"))));
        lbldescArticulos->setText(EnPropio(vb::Trim(Cfg("SolapaArticulos"))));
        LblOtrosConceptos->setText(EnPropio(vb::Trim(Cfg("SolapaOConceptos"))));
        return true;
      },
      // 9. Tabs.
      [&] {
        // The payments tab has index 1. Its visibility is set before it is selected, and steps 11
        // and 16 rely on this result.
        SSTab1->SetTabVisible(1, !pNoHabilitarMediosDePago);
        if (pagosVisible()) {
          SSTab1->SetTab(1);
          if (pEsFacturaContado) lblVueltoNegro();
        }
        return true;
      },
      // 10. The grid, with the payment handed over when there is one.
      [&] {
        InicializaGrids();
        CargaPagosPropuestos();
        return true;
      },
      // 11.
      [&] {
        // Called by hand so that the title, the total and the focus agree with the tab chosen in
        // step 9. The handler looks at the current tab, so the argument does not decide which one
        // is treated as open.
        SSTab1_Click(pagosVisible() && pEsFacturaContado ? 1 : 0);
        pCargoMediosDePago = false;
        return true;
      },
      // 12. Visibility and editing of the boxes.
      [&] {
        const bool tasas = !pTieneTasaIVADiferencial;
        caja("AlicIva")->setVisible(tasas);
        caja("AlicIVARec")->setVisible(tasas);
        for (const char* df : {"ImporteIVA", "ImpIVARec", "ImpIVA2", "ImpuestoInt", "NetoGravado", "NetoNoGravado",
                               "PercepIVA", "PercepIb", "SubServicios", "SubArticulos", "SubOtrosConceptos"}) {
          // In a sale these amounts can be seen and copied but not typed over; in a purchase they
          // are open to editing.
          caja(df)->setReadOnly(esVenta);
        }
        // The discounts by section need both a sale and the setting at SI; a purchase hides them
        // whatever the setting says.
        const bool secciones = esVenta && vb::IgualSinBlancos(UsaDescuentoDiferencialPorSolapa, "SI");
        for (const char* df : {"PorcentDescuento1", "PorcentDescuento2", "PorcentDescuento3", "ImpDescuento1",
                               "ImpDescuento2", "ImpDescuento3"}) {
          caja(df)->setVisible(secciones);
        }
        for (QLabel* l : lblPorcDto) l->setVisible(secciones);
        return true;
      },
      // 13. The last accepted texts.
      [&] {
        // Read only after the calculation of step 7 and the visibility changes of step 12, so
        // these are the texts the boxes hold at this point of the load and not those they had
        // before it.
        UltimoPorcentDescuento = caja("PorcentDescuento")->text();
        UltimoPorcentDescuento1 = caja("PorcentDescuento1")->text();
        UltimoPorcentDescuento2 = caja("PorcentDescuento2")->text();
        UltimoPorcentDescuento3 = caja("PorcentDescuento3")->text();
        UltimoAlicIva = caja("AlicIva")->text();
        UltimoImporteIVA = caja("ImporteIVA")->text();
        UltimoImpIVARec = caja("ImpIVARec")->text();
        UltimoImpIVA2 = caja("ImpIVA2")->text();
        UltimoImpIVA3 = caja("ImpIVA3")->text();
        UltimoImpuestoInt = caja("ImpuestoInt")->text();
        UltimoPercepIVA = caja("PercepIVA")->text();
        UltimoPercepIB = caja("PercepIb")->text();
        UltimoAlicIvaRec = caja("AlicIVARec")->text();
        UltimoAlicIva2 = caja("AlicIVA2")->text();
        UltimoAlicIva3 = caja("AlicIVA3")->text();
        return true;
      },
      // 14.
      [&] {
        caja("Parcial")->setEnabled(pEsProveedores);
        if (pEsProveedores) lblVuelto->setVisible(false);
        return true;
      },
      // 15.
      [&] {
        LBLTOTAL->setText(QStringLiteral("Total :   ") + Mostrado(Importe(caja("TOTAL")->text())));
        return true;
      },
      // 16. The default payment.
      [&] {
        // A cash invoice gets its default payment even when the payments tab is hidden.
        if (pagosVisible() || pEsFacturaContado) {
          MediosPagoDefault();
          lblVueltoNegro();
          TxtAux1->setFocus();
        }
        return true;
      },
      // 17.
      [&] {
        RecalculaPercepcion(false);
        return true;
      },
      // 18. The automatic voucher modes accept by themselves once the window is shown.
      [&] {
        // Only noted here, because the window is not up yet; showEvent acts on the flag and lowers
        // it.
        if (ModGlobal::Estado().pAUTOCptes) TeclaF2Pendiente = true;
        return true;
      },
      // 19. Payment heading.
      [&] {
        // A rate above 1 means the voucher is in another currency, so the heading carries the
        // rate. A rate of 1 or less gets the plain heading.
        if (pCotizacion > Money(1)) {
          Label2->setText(QStringLiteral("Medios de Pago - Cotizacion Moneda: ") + TextoDinero(pCotizacion));
          // OLE colours hold blue in the high byte and red in the low one, so 0xFF is red, and the
          // 0xFFFF00 of the other branch is cyan, not yellow.
          Colores(Label2, ui::ColorQt(ui::OleColor(0xFF)), palette().color(QPalette::WindowText));
        } else {
          Label2->setText(QStringLiteral("Medios de Pago"));
          Colores(Label2, ui::ColorQt(ui::OleColor(0xFFFF00)), palette().color(QPalette::WindowText));
        }
        return true;
      },
      // 20.
      [&] {
        PoneMarca(ChkImprimeCobranza, ValorImprimeRecibo());
        return true;
      },
      // 21. The payment-medium buttons.
      [&] {
        bool alguno = false;
        data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
        // The configured mediums' accounts go together where the engine takes several reads in
        // one message (each read then finds its rows in the memo of this step).
        std::vector<QString> valores(kBotonesMedios);
        QStringList cuentas;
        // The account of a button's code: its optional code compared trimmed on both sides, read
        // by the optional code's index in the two forms a code is stored in (as typed, and a
        // numeric one right-aligned in its width, as the program pads it).
        const auto cuentaDelCodigo = [&db](const QString& codigo) {
          QStringList formas{db.SQLValue(vb::Variant(codigo))};
          const QString alineado = db.SQLValue(vb::Variant(util::CodigoSQL(codigo, 4)));
          // A code that the padding leaves unchanged would give the same literal twice, so it is
          // added only when it differs. Code 5 yields two forms, the bare 5 and the 5 padded to
          // four places.
          if (!formas.contains(alineado)) formas << alineado;
          return QStringLiteral("SELECT TOP 1 DESCRIPCION FROM MA_CUENTAS with(nolock) WHERE codigoopcional IN (") +
                 formas.join(QStringLiteral(", ")) + QStringLiteral(") ORDER BY codigoopcional");
        };
        for (int i = 0; i < kBotonesMedios; ++i) {
          valores[static_cast<size_t>(i)] = ModGlobal::Cfg(QStringLiteral("MpMasUtilizados%1").arg(i), QStringLiteral("DATOS"));
          // A setting of blanks counts as not configured and adds no query.
          const QString codigo = vb::Trim(valores[static_cast<size_t>(i)]);
          if (!codigo.isEmpty()) cuentas << cuentaDelCodigo(codigo);
        }
        // Declared outside the condition so that the memo, once opened, lasts through the loop
        // that fills the buttons and ends with this step.
        std::optional<ado::ReadMemoScope> memo;
        const ado::driver::DriverConnection* motor = db.gCnn.Driver();
        // Reading ahead pays only for two or more queries, needs a driver that takes batches, and
        // is not started inside a memo already open. When a condition fails, the loop below reads
        // the accounts one by one with the same outcome on screen.
        if (cuentas.size() > 1 && !db.gCnn.ReadMemo() && motor && motor->sendsBatches()) {
          memo.emplace(db.gCnn);
          db.LeeAdelantado(cuentas);
        }
        for (int i = 0; i < kBotonesMedios; ++i) {
          const size_t k = static_cast<size_t>(i);
          const QString& valor = valores[k];
          if (vb::Trim(valor).isEmpty()) {
            LblCod[k]->setText(QString());
            continue;
          }
          // Set as soon as a button has a code, even if no account is found for it; such a button
          // shows its code with a blank description.
          alguno = true;
          ImgMP[k]->setProperty("Tag", valor);
          LblCod[k]->setText(util::AjustaAncho(valor, 4));
          QString descripcion;
          ado::Recordset cuenta;
          // The text is built by the same lambda from the same trimmed code as the one read ahead.
          // Changing only one of the two places would make the queries differ and lose the benefit
          // of the memo.
          db.AbrirRecordset(cuentaDelCodigo(vb::Trim(valor)), cuenta);
          if (cuenta.State() != ado::adStateClosed) {
            if (!cuenta.Eof()) descripcion = util::TextoCampo(cuenta.Fields(QStringLiteral("DESCRIPCION")).Value());
            db.CierraRecordset(cuenta);
          }
          LblMPDesc[k]->setText(QStringLiteral(" ") + descripcion);
        }
        // The general list below serves only when no button is configured. A single configured
        // button is enough to skip it, and the others then stay without a code.
        if (alguno) return true;
        ado::Recordset rs;
        db.AbrirRecordset(QStringLiteral("SELECT * FROM MA_CUENTAS WHERE NOT MEDIODEPAGO IS NULL AND MEDIODEPAGO <> '' "
                                         "ORDER BY DESCRIPCION "),
                          rs);
        int i = 0;
        while (rs.State() != ado::adStateClosed && !rs.Eof() && i < kBotonesMedios) {
          const QString codigo = vb::Trim(util::TextoCampo(rs.Fields(QStringLiteral("CodigoOpcional")).Value()));
          if (!codigo.isEmpty()) {
            const size_t k = static_cast<size_t>(i);
            ImgMP[k]->setProperty("Tag", codigo);
            LblCod[k]->setText(util::AjustaAncho(codigo, 4));
            LblMPDesc[k]->setText(QStringLiteral("  ") +
                                  vb::Trim(util::TextoCampo(rs.Fields(QStringLiteral("Descripcion")).Value())));
            // The button index moves only when a button was filled, so an account with no optional
            // code does not leave a gap: codes 1, blank and 3 go to buttons 0 and 1. The recordset
            // advances in either case, or a blank code would hold the loop for ever.
            ++i;
          }
          rs.MoveNext();
        }
        db.CierraRecordset(rs);
        return true;
      },
  };
  data::CorrerPasos(pasos, ManejadorDb(QStringLiteral("Form_Load"), true));
}

void FrmMvVentasTotales::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The activation step and a queued F2 run once the window is up (inside its modal wait).
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Runs before the pending F2 is looked at, because activation can itself accept the
        // voucher.
        Form_Activate();
        // If the activation has already accepted and hidden the window, the visibility test keeps
        // the queued key from accepting again.
        if (TeclaF2Pendiente && isVisible()) {
          // Lowered before the key is sent, so that another show event arriving during the accept
          // does not repeat it.
          TeclaF2Pendiente = false;
          int tecla = kTeclaF2;
          Form_KeyDown(tecla, 0);
        }
      },
      Qt::QueuedConnection);
}

// The two parts are guarded apart, so a failure to place the focus does not prevent the automatic
// accept of a batch.
void FrmMvVentasTotales::Form_Activate() {
  data::IgnoraErrores([&] {
    if (pTotalManual) {
      if (QLineEdit* c = Campo(QStringLiteral("SubArticulos"))) c->setFocus();
    }
  });
  data::IgnoraErrores([&] {
    if (ServiciosPago::Actual().DebitosProveedoresEnLote()) {
      // Form_KeyDown takes the key by reference because it may clear it, so a variable is needed
      // here.
      int tecla = kTeclaF2;
      Form_KeyDown(tecla, 0);
    }
  });
}

void FrmMvVentasTotales::Form_KeyDown(int& KeyCode, int Shift) {
  data::IgnoraErrores([&] {
    switch (KeyCode) {
      case kTeclaF5:
        CmdConsultar();
        break;
      case ui::vbKeyEscape:
        CmdCancelar_Click();
        break;
      case kTeclaF2:
        CmdAceptar_Click();
        break;
      case ui::vbKeyReturn:
        // The comparison is exact: Return with Shift and another modifier is left alone.
        if (Shift == ui::vbShiftMask) {
          // Goes round the tabs: with two of them, 0 leads to 1 and 1 back to 0. The key is then
          // set to 0 to tell the caller that it has been used.
          SSTab1->SetTab(SSTab1->Tab() >= SSTab1->Tabs() - 1 ? 0 : SSTab1->Tab() + 1);
          KeyCode = 0;
        }
        break;
      default:
        break;
    }
  });
}

// Brings the window into line with the tab now selected. Each part has its own guard, so an error
// in the title or the total still lets the controls be prepared and the focus be placed.
void FrmMvVentasTotales::SSTab1_Click(int PreviousTab) {
  (void)PreviousTab;
  QLineEdit* total = Campo(QStringLiteral("TOTAL"));
  data::IgnoraErrores([&] { LBLTOTAL->setText(QStringLiteral("Total :   ") + Mostrado(Importe(total->text()))); });
  data::IgnoraErrores([&] {
    if (!pEsProveedores) {
      Frame1->setVisible(false);
      Label1->setVisible(false);
    }
  });
  data::IgnoraErrores([&] {
    if (SSTab1->Tab() == 0) {
      setWindowTitle(QStringLiteral("Totales"));
      // This leaves only the lambda; the two parts after it still run for the totals tab.
      return;
    }
    setWindowTitle(QStringLiteral("Totales - Carga de Medios de Pago"));
    if (pCotizacion > Money(1)) {
      // On the payments tab the total is shown converted, replacing the text set above: 100 at a
      // rate of 50 shows 5000. The product is also kept in pTotalCobrarComanda.
      pTotalCobrarComanda = pTotal * pCotizacion;
      LBLTOTAL->setText(QStringLiteral("Total :   ") + Mostrado(pTotalCobrarComanda));
    }
    TxtAux1->setFocus();
    MuestraVuelto();
  });
  data::IgnoraErrores([&] { util::PreparaControles(this, false); });
  data::IgnoraErrores([&] {
    if (SSTab1->Tab() == 1) {
      // The current cell goes to the first column before the grid takes the focus, which it takes
      // over from TxtAux1.
      MSFlexGrid2->SetCol(0);
      VistaMSFlexGrid2->setFocus();
    } else {
      FocoEnTotales();
    }
  });
}

void FrmMvVentasTotales::InicializaGrids() {
  data::IgnoraErrores([&] {
    const MedidaDialogo medida(this);
    // The columns are measured for the dialog's payment grid as designed (7095 twips: the narrow
    // samples), so that a dialog kept from an earlier voucher, whose grid has been laid out on the
    // screen, shows them as a new one does.
    constexpr int kAnchoDisenoGrilla = 7095;
    ui::FlexGrid& g = *MSFlexGrid2;
    // The real width is kept aside because the measuring needs the design width for a moment. The
    // second geometry call gives it back, leaving position and height untouched throughout.
    const int ancho = g.Width();
    g.ActualizarGeometria(g.Left(), g.Top(), kAnchoDisenoGrilla, g.Height());
    ModMediosDePago::InicializaGridsMP(g, medida);
    g.ActualizarGeometria(g.Left(), g.Top(), ancho, g.Height());
  });
  data::IgnoraErrores([&] { VistaMSFlexGrid2->viewport()->update(); });
  data::IgnoraErrores([&] { txtEdit2->setVisible(false); });
  data::IgnoraErrores([&] { PoneMarca(ChkImprimeCobranza, ValorImprimeRecibo()); });
}

}  // namespace voucher
