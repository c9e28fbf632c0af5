// The article windows of a voucher line, offscreen on the demo company of both engines, driven by
// real keys: the unit prompt (FrmPideEquivalencia), the customs dispatch dialog (FrmDespacho) and
// the batch progress window (FrmCpteXLote), each through the slot the program registers it in.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/lib/Servicios.h"
#include "articles/ComprobantesDelLote.h"
#include "articles/widgets/FrmCpteXLote.h"
#include "articles/widgets/FrmDespacho.h"
#include "articles/widgets/FrmPideEquivalencia.h"
#include "articles/widgets/Registro.h"
#include "lookup/maestros/MotorConsulta.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "voucher/form/servicios/ServiciosArticulo.h"
#include "voucher/form/servicios/ServiciosLineas.h"
#include "voucher/form/servicios/ServiciosLlamador.h"

namespace {

using qxtest::Motor;

void Tecla(QWidget* destino, int tecla, const QString& texto = QString()) {
  QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(destino, &pulsa);
  QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(destino, &suelta);
  QApplication::processEvents();
}

// The key on the control that has the focus.
void Pulsa(int tecla, const QString& texto = QString()) {
  QWidget* foco = QApplication::focusWidget();
  ASSERT_NE(foco, nullptr) << "no control has the focus for key " << tecla;
  Tecla(foco, tecla, texto);
}

// The box cleared with its own keys, then the text typed.
void Escribe(QLineEdit* caja, const QString& texto) {
  caja->setFocus();
  QApplication::processEvents();
  Tecla(caja, Qt::Key_End);
  while (!caja->text().isEmpty()) Tecla(caja, Qt::Key_Backspace);
  for (QChar c : texto) Tecla(caja, c.toUpper().unicode(), QString(c));
}

// The window shown and made active, as the operator sees it.
void Muestra(QWidget* w) {
  w->show();
  QApplication::setActiveWindow(w);
  QApplication::processEvents();
}

// A lookup that hands back a fixed choice and records what it was asked.
class ConsultaFija : public maestros::MotorConsulta {
 public:
  vb::Variant ConsultaSearch(const QString& sentencia, const QString& campo, bool arbol) override {
    pedidas << sentencia + QLatin1Char('|') + campo + (arbol ? QStringLiteral("|arbol") : QString());
    return vb::Variant(eleccion);
  }
  QString eleccion;
  QStringList pedidas;
};

class VentanasArticulos : public ::testing::TestWithParam<Motor> {
 protected:
  void SetUp() override {
    QString motivo;
    bool sinServidor = false;
    qxtest::DefinicionBase d;
    d.demo = true;
    base = qxtest::BaseTemporal::Crear(GetParam(), d, &motivo, &sinServidor);
    if (!base) {
      if (sinServidor && !qxtest::PgRequired()) GTEST_SKIP() << "no PostgreSQL server: " << motivo.toStdString();
      FAIL() << "test database not made: " << motivo.toStdString();
    }
    base->AbrirEn(ModGlobal::Estado().DbDllPrincipal());
    articles::RegistraVentanas();
  }
  void TearDown() override {
    if (auto* lote = dynamic_cast<articles::CpteXLoteVentana*>(&voucher::ServiciosLlamador::Actual()))
      delete lote->Ventana();
    voucher::ServiciosArticulo::Instalar(nullptr);
    voucher::ServiciosLlamador::Instalar(nullptr);
  }
  // The boxes shown since the last look, forgotten.
  QStringList Vistos() {
    const QStringList m = puesto.operador.Mensajes();
    puesto.operador.Limpiar();
    return m;
  }

  qxtest::Puesto puesto;
  std::unique_ptr<qxtest::BaseTemporal> base;
};

// The line calculation's prompt: the unit is checked against V_TA_UNIDAD before the quantity, each
// refusal keeps the window open with what was typed, Enter accepts and Escape cancels.
TEST_P(VentanasArticulos, TheUnitPromptRefusesAUnitTheTableLacksAndTakesWhatIsAccepted) {
  struct Paso {
    const char *unidad, *cantidad;
    int tecla;
    const char* mensaje;  // the refusal, or null when the window closes
  };
  const struct {
    const char* caso;
    std::vector<Paso> pasos;
    const char* devuelto;
  } casos[] = {
      {"a unit the table lacks, then a quantity that is no number, then both right",
       {{"ZZ", "abc", Qt::Key_Return, "La unidad de medida informada es incorrecta!!!"},
        {"bl", "abc", Qt::Key_Return, "La equivalencia informada es incorrecta!!!"},
        {"", "", Qt::Key_Return, "La unidad de medida informada es incorrecta!!!"},
        {"BL", "2,5", Qt::Key_Return, nullptr}},
       "2,5"},
      {"Escape after changing the texts", {{"M3", "7", Qt::Key_Escape, nullptr}}, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    QStringList vistas;
    puesto.operador.GuionModal(QStringLiteral("FrmPideEquivalencia"), [&](QObject* v) {
      auto* w = static_cast<articles::FrmPideEquivalencia*>(v);
      vistas << w->lblArticulo->text() + QLatin1Char('|') + w->txtUD->text() + QLatin1Char('|') + w->txtEquiv->text();
      Muestra(w);
      for (const Paso& p : c.pasos) {
        Escribe(w->txtUD, QString::fromLatin1(p.unidad));
        Escribe(w->txtEquiv, QString::fromLatin1(p.cantidad));
        if (p.mensaje) puesto.operador.ResponderMsgBox(ui::vbOK, QString::fromLatin1(p.mensaje));
        Pulsa(p.tecla);
        EXPECT_EQ(w->isVisible(), p.mensaje != nullptr) << p.unidad;
        if (p.mensaje) {
          const auto caja = puesto.operador.Ultima();
          EXPECT_EQ(caja.titulo, QStringLiteral("Aviso al Usuario"));
          EXPECT_EQ(caja.icono, ui::vbInformation);
        }
      }
      return w->result();
    });
    const QString equiv = voucher::ServiciosLineas::Actual().Equivalencia().Equiv(
        QStringLiteral("3301 - PORCELANATO IMPORTADO 60X60 (CAJA)"), QStringLiteral("BL"), QStringLiteral("2"));
    EXPECT_EQ(equiv.toStdString(), c.devuelto);
    EXPECT_EQ(vistas, QStringList{QStringLiteral("3301 - PORCELANATO IMPORTADO 60X60 (CAJA)|BL|2")});
    QStringList esperados;
    for (const Paso& p : c.pasos)
      if (p.mensaje) esperados << QString::fromLatin1(p.mensaje);
    EXPECT_EQ(Vistos(), esperados);
  }
}

// A fifth character goes into neither box; F5 looks the unit up in V_TA_UNIDAD, and a lookup closed
// without a choice empties the unit.
TEST_P(VentanasArticulos, TheUnitPromptsBoxesTakeFourCharactersAndF5LooksTheUnitUp) {
  articles::FrmPideEquivalencia w;
  w.Form_Load();
  Muestra(&w);
  Escribe(w.txtUD, QStringLiteral("ABCDE"));
  Escribe(w.txtEquiv, QStringLiteral("12345"));
  EXPECT_EQ(w.txtUD->text(), QStringLiteral("ABCD"));
  EXPECT_EQ(w.txtEquiv->text(), QStringLiteral("1234"));
  ConsultaFija consulta;
  maestros::UsarMotorConsulta usar(&consulta);
  consulta.eleccion = QStringLiteral("  M3 ");
  Pulsa(Qt::Key_F5);
  EXPECT_EQ(w.txtUD->text(), QStringLiteral("M3"));
  consulta.eleccion.clear();
  Pulsa(Qt::Key_F5);
  EXPECT_EQ(w.txtUD->text(), QString());
  EXPECT_EQ(consulta.pedidas, (QStringList{QStringLiteral("V_TA_UNIDAD|Idunidad"), QStringLiteral("V_TA_UNIDAD|Idunidad")}));
  EXPECT_TRUE(w.isVisible());
}

// The line validation's dispatch dialog in both modes, through the program's slot.
TEST_P(VentanasArticulos, TheDispatchDialogAsksTheCustomsDataOrTheExpiryAlone) {
  struct Resultado {
    const char *despacho, *origen, *aduana;
  };
  const struct {
    const char* caso;
    Resultado entrada;
    bool perecedero;
    std::vector<std::pair<const char*, const char*>> campos;  // data field, text typed
    int tecla;
    const char* mensaje;  // the refusal before the fields are completed
    Resultado salida;
    const char* descripcion;
  } casos[] = {
      {"normal: the customs office missing, then given",
       {"26001IC04", "3301", ""}, false, {{"Aduana", "BUENOS AIRES"}}, Qt::Key_F2, "Debe completar todos los campos",
       {"26001IC04", "3301", "BUENOS AIRES"}, "ITALIA"},
      {"normal: an origin that does not exist is accepted without description",
       {"", "", ""}, false, {{"Despacho", "D-1"}, {"Origen", "77"}, {"Aduana", "ROSARIO"}}, Qt::Key_F2, nullptr,
       {"D-1", "77", "ROSARIO"}, ""},
      {"perishable in lower case: the date alone", {"", "3301", "perecedero"}, true, {{"Despacho", "30/06/2027"}},
       Qt::Key_F2, "Debe completar la fecha de vencimiento", {"30/06/2027", "", ""}, nullptr},
      {"cancel: all three empty", {"D-9", "3301", "ADUANA"}, false, {}, Qt::Key_Escape, nullptr, {"", "", ""}, "ITALIA"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    puesto.operador.GuionModal(QStringLiteral("FrmDespacho"), [&](QObject* v) {
      auto* w = static_cast<articles::FrmDespacho*>(v);
      Muestra(w);
      EXPECT_EQ(w->Perecedero(), c.perecedero);
      QLineEdit* despacho = w->Campo(QStringLiteral("despacho"));
      EXPECT_EQ(w->Label5[4]->text(), c.perecedero ? QStringLiteral("Vencimiento") : QStringLiteral("Despacho Nro."));
      EXPECT_EQ(despacho->maxLength(), c.perecedero ? 10 : 25);
      EXPECT_EQ(w->Campo(QStringLiteral("Origen"))->isVisible(), !c.perecedero);
      EXPECT_EQ(w->Campo(QStringLiteral("Aduana"))->isVisible(), !c.perecedero);
      EXPECT_EQ(w->CmdConsultar->isVisible(), !c.perecedero);
      if (c.mensaje) {
        if (c.perecedero) Escribe(despacho, QString());
        puesto.operador.ResponderMsgBox(ui::vbOK, QString::fromLatin1(c.mensaje));
        Pulsa(Qt::Key_F2);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Atención"));
      }
      for (const auto& [campo, texto] : c.campos) {
        QLineEdit* caja = w->Campo(QString::fromLatin1(campo));
        Escribe(caja, QString::fromLatin1(texto));
        Pulsa(Qt::Key_Return);
      }
      if (c.descripcion) {
        EXPECT_EQ(w->LblDesc->text().toStdString(), c.descripcion);
      }
      Pulsa(c.tecla);
      EXPECT_FALSE(w->isVisible());
      return w->result();
    });
    QString despacho = QString::fromLatin1(c.entrada.despacho), origen = QString::fromLatin1(c.entrada.origen),
            aduana = QString::fromLatin1(c.entrada.aduana);
    voucher::ServiciosArticulo::Actual().FrmDespacho(despacho, origen, aduana);
    EXPECT_EQ(despacho.toStdString(), c.salida.despacho);
    EXPECT_EQ(origen.toStdString(), c.salida.origen);
    EXPECT_EQ(aduana.toStdString(), c.salida.aduana);
    EXPECT_EQ(Vistos(), c.mensaje ? QStringList{QString::fromLatin1(c.mensaje)} : QStringList());
  }
}

// F5 puts the chosen origin in its field, shows its description and moves on from the field that
// had the focus last; the date field takes date typing only.
TEST_P(VentanasArticulos, TheDispatchDialogsLookupAndDateTyping) {
  articles::FrmDespacho w;
  w.Form_Load();
  Muestra(&w);
  ConsultaFija consulta;
  maestros::UsarMotorConsulta usar(&consulta);
  consulta.eleccion = QStringLiteral("3301");
  QLineEdit* origen = w.Campo(QStringLiteral("Origen"));
  origen->setFocus();
  QApplication::processEvents();
  Pulsa(Qt::Key_F5);
  EXPECT_EQ(origen->text(), QStringLiteral("3301"));
  EXPECT_EQ(w.LblDesc->text(), QStringLiteral("ITALIA"));
  EXPECT_EQ(QApplication::focusWidget(), w.Campo(QStringLiteral("Aduana")));

  articles::FrmDespacho p;
  p.Aduana = QStringLiteral("PERECEDERO");
  p.Form_Load();
  Muestra(&p);
  Escribe(p.Campo(QStringLiteral("Despacho")), QStringLiteral("3a0/0b6/2027x1"));
  EXPECT_EQ(p.Campo(QStringLiteral("Despacho"))->text(), QStringLiteral("30/06/2027"));
}

// The batch run of supplier debit notes: the window lists one source voucher per 32-character block
// (pieces trimmed, blanks between blocks dropped) and the voucher window writes the created ones.
TEST_P(VentanasArticulos, TheBatchWindowListsTheSourceVouchersAndTheCreatedOnes) {
  const QString bloque1 = QStringLiteral("NC  ") + QStringLiteral("0001") + QStringLiteral("00003310") + QStringLiteral("A") +
                          QStringLiteral("1.1.01").leftJustified(15);
  const QString bloque2 = QStringLiteral("NC  ") + QStringLiteral("0001") + QStringLiteral("    3312") + QStringLiteral("B") +
                          QStringLiteral("2.1.0001").leftJustified(15);
  ASSERT_EQ(bloque1.size(), 32);
  ASSERT_EQ(bloque2.size(), 32);
  const auto lista = articles::ComprobantesDelLote(QStringLiteral("DebitosProveedores") + bloque1 + QStringLiteral("   ") + bloque2);
  ASSERT_EQ(lista.size(), 2u);
  EXPECT_EQ(lista[0].tc, QStringLiteral("NC"));
  EXPECT_EQ(lista[0].comprobante, QStringLiteral("000100003310A"));
  EXPECT_EQ(lista[1].comprobante, QStringLiteral("00013312B"));

  voucher::ServiciosLlamador& s = voucher::ServiciosLlamador::Actual();
  s.MuestraCpteXLote(bloque1 + bloque2);
  auto* ventana = dynamic_cast<articles::CpteXLoteVentana*>(&s);
  ASSERT_NE(ventana, nullptr);
  articles::FrmCpteXLote* w = ventana->Ventana();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Procesando . . ."));
  ui::FlexGrid& fuentes = w->MSFlexGrid1->Grid();
  ui::FlexGrid& creados = w->MSFlexGrid2->Grid();
  ASSERT_EQ(fuentes.Rows(), 3);
  ASSERT_EQ(creados.Rows(), 3);
  EXPECT_EQ(fuentes.TextMatrix(0, 1), QStringLiteral("Nro. Cpte."));
  EXPECT_EQ(fuentes.TextMatrix(2, 1), QStringLiteral("00013312B"));
  EXPECT_TRUE(creados.TextMatrix(1, 1).isEmpty());
  s.AnotaCpteXLote(1, QStringLiteral("ND"), QStringLiteral("000100000077A"));
  EXPECT_EQ(creados.TextMatrix(1, 0), QStringLiteral("ND"));
  EXPECT_EQ(creados.TextMatrix(1, 1), QStringLiteral("000100000077A"));
  EXPECT_TRUE(creados.TextMatrix(2, 1).isEmpty());
  // Cancelar and Escape leave it open: the batch goes on.
  w->cmdCancelar->click();
  Tecla(w->cmdCancelar, Qt::Key_Escape);
  EXPECT_TRUE(w->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Motores, VentanasArticulos, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
