// The voucher an electronic note applies to, asked in the filter dialog through the program's own
// registrations, on the demo company and both engines: the program started by its user, the
// dialog shown with its type box, the boxes typed with real keys. A type outside the accepted
// list is refused and the dialog stays open; the save of an electronic credit note typed by hand
// and saved with F2 asks through it, and a refused type followed by X leaves nothing saved.
#include <gmock/gmock.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "voucher/form/DemoAMano.h"
#include "voucher/form/servicios/ServiciosPendientes.h"
#include "voucher/form/widgets/FrmFiltroOCPend.h"

namespace {

using qxtest::Pulsa;
using qxtest::Teclea;
using voucher::FrmFiltroOCPend;

const QString kListaComun = QStringLiteral("FC / ND / NC / TK / TKFC");
const QString kListaExportacion = QStringLiteral("FC / ND / NC");

class FiltroAplicado : public qxtest::DemoAMano {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    base->Ejecutar(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = 'SI' WHERE CLAVE = 'USAFCELECTRONICA'"));
    ASSERT_NO_FATAL_FAILURE(Arranca());
    puesto.operador.Limpiar();
  }
  static QString Foco() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
  // The operator types the type over the proposed one, then the point of sale, number and letter,
  // each with Enter, and presses OK with the space bar. What the dialog showed is kept.
  void Responde(FrmFiltroOCPend& d, const QString& tipo) {
    titulo = d.windowTitle();
    tipoVisible = d.TxtFields[3]->isVisible();
    propuesto = d.TxtFields[3]->text();
    valores = d.lblTitulo[1]->text();
    EXPECT_EQ(Foco(), QStringLiteral("TxtFields_3"));
    d.TxtFields[3]->selectAll();
    Teclea(tipo);
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    for (const char* texto : {"10", "1", "A"}) {
      Teclea(QString::fromLatin1(texto));
      Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    }
    EXPECT_EQ(Foco(), QStringLiteral("cmdOK"));
    Pulsa(Qt::Key_Space, QStringLiteral(" "));
  }
  // Whatever the type, the operator gives up with X when the dialog is still open.
  void Guion(const QString& tipo) {
    puesto.operador.GuionModal(QStringLiteral("FrmFiltroOCPend"), [this, tipo](QObject* v) {
      auto* d = static_cast<FrmFiltroOCPend*>(v);
      d->show();
      QApplication::setActiveWindow(d);
      QApplication::processEvents();
      Responde(*d, tipo);
      quedoAbierto = d->isVisible();
      if (quedoAbierto) d->cmdCancel->click();
      return d->result();
    });
  }
  QString titulo, propuesto, valores;
  bool tipoVisible = false, quedoAbierto = false;
};

TEST_P(FiltroAplicado, ATypeOutsideTheListIsRefusedAndTheDialogStaysOpen) {
  struct Caso {
    bool exportacion;
    const char* tipo;
    const QString* lista;  // refused with this list; null: accepted
  };
  const Caso casos[] = {{false, "TKFC", nullptr},        {false, "NC", nullptr},
                        {false, "NCE", &kListaComun},     {false, "fc", &kListaComun},
                        {true, "TK", &kListaExportacion}, {true, "ND", nullptr}};
  // The program's own slot, as the save reaches it.
  voucher::ServiciosPendientes& pendientes = voucher::ServiciosPendientes::Actual();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + (c.exportacion ? " export" : ""));
    puesto.operador.Limpiar();
    Guion(QString::fromLatin1(c.tipo));
    QString sucursal, numero, letra, tc;
    pendientes.PideComprobanteAplicado(c.exportacion, sucursal, numero, letra, tc);
    EXPECT_EQ(titulo, FrmFiltroOCPend::kTituloAplicado);
    EXPECT_TRUE(tipoVisible);
    EXPECT_EQ(propuesto, QStringLiteral("FC"));
    EXPECT_EQ(valores, c.exportacion ? QStringLiteral("( FC / ND / NC )") : QStringLiteral("( FC / ND / TK / TKFC )"));
    EXPECT_EQ(quedoAbierto, c.lista != nullptr);
    EXPECT_EQ(tc, QString::fromLatin1(c.tipo));
    if (c.lista) {
      ASSERT_EQ(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox).size(), 1u) << Mensajes();
      const auto aviso = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox).front();
      EXPECT_EQ(aviso.prompt, QStringLiteral("TIPO DE COMPROBANTE INCORRECTO\r\nPOSIBLES VALORES\r\n") + *c.lista);
      EXPECT_EQ(aviso.titulo, QStringLiteral("Atencion"));
      EXPECT_EQ(aviso.icono, ui::vbInformation);
      EXPECT_EQ(sucursal + numero + letra, QString()) << "X empties the point of sale, number and letter";
    } else {
      EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
      EXPECT_EQ(sucursal, QStringLiteral("0010"));
      EXPECT_EQ(numero, QStringLiteral("00000001"));
      EXPECT_EQ(letra, QStringLiteral("A"));
    }
  }
}

// An electronic credit note to 2102 typed by hand and saved with F2: its header names no applied
// invoice, so the save asks for it; the operator types NCE, is told the accepted types, and gives
// up with X. The save tells that the invoice is missing and writes nothing.
TEST_P(FiltroAplicado, TheSaveOfAnElectronicNoteAsksThroughTheDialog) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("ENC", "2102", {{"1", "1"}}));
  const long notas = Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'NC'"));
  Guion(QStringLiteral("NCE"));
  PulsaGrabar();
  EXPECT_EQ(titulo, FrmFiltroOCPend::kTituloAplicado) << Mensajes() << " | " << dialogo.join(" / ").toStdString();
  EXPECT_TRUE(quedoAbierto);
  EXPECT_THAT(puesto.operador.Mensajes(),
              ::testing::ElementsAre(QStringLiteral("TIPO DE COMPROBANTE INCORRECTO\r\nPOSIBLES VALORES\r\n") + kListaComun,
                                     QStringLiteral("Debera informar la factura que anula para continuar")));
  EXPECT_EQ(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox).back().titulo, QStringLiteral("Aviso"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'NC'")), notas) << "nothing saved";
}

INSTANTIATE_TEST_SUITE_P(Motores, FiltroAplicado, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
