// The scripted operator: queued answers, records of every box, failures on unexpected boxes,
// scripted modal windows; the decoding of message-box styles; the current operator.
#include <gtest/gtest.h>

#include <QObject>
#include <QVariant>
#include <stdexcept>

#include "Imprimir.h"
#include "platform/ui/DialogoArchivo.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/OperadorGuionado.h"

using ui::OperadorGuionado;
using Tipo = ui::OperadorGuionado::Tipo;

namespace {

struct CasoEstilo {
  int estilo;
  QList<int> respuestas;
  int icono;
  int predeterminada;
  int escape;
  bool modalSistema;
};

TEST(EstiloMensaje, TakesTheStyleApart) {
  const CasoEstilo casos[] = {
      {ui::vbOKOnly, {ui::vbOK}, 0, ui::vbOK, ui::vbOK, false},
      {ui::vbOKCancel + ui::vbQuestion, {ui::vbOK, ui::vbCancel}, 32, ui::vbOK, ui::vbCancel, false},
      {ui::vbAbortRetryIgnore + ui::vbCritical + ui::vbDefaultButton2, {ui::vbAbort, ui::vbRetry, ui::vbIgnore}, 16, ui::vbRetry, 0, false},
      {ui::vbYesNoCancel + ui::vbExclamation + ui::vbDefaultButton3, {ui::vbYes, ui::vbNo, ui::vbCancel}, 48, ui::vbCancel, ui::vbCancel, false},
      {ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, {ui::vbYes, ui::vbNo}, 32, ui::vbNo, 0, false},
      {ui::vbRetryCancel + ui::vbInformation, {ui::vbRetry, ui::vbCancel}, 64, ui::vbRetry, ui::vbCancel, false},
      // A default button the set does not have falls back to the first.
      {ui::vbYesNo + ui::vbDefaultButton3, {ui::vbYes, ui::vbNo}, 0, ui::vbYes, 0, false},
      {ui::vbOKOnly + ui::vbDefaultButton2, {ui::vbOK}, 0, ui::vbOK, ui::vbOK, false},
      {ui::vbOKCancel + ui::vbSystemModal + ui::vbCritical, {ui::vbOK, ui::vbCancel}, 16, ui::vbOK, ui::vbCancel, true},
      // Unknown button sets show OK only; an unknown icon value none.
      {7, {ui::vbOK}, 0, ui::vbOK, ui::vbOK, false},
      {ui::vbYesNo + 80, {ui::vbYes, ui::vbNo}, 0, ui::vbYes, 0, false},
  };
  for (const CasoEstilo& c : casos) {
    SCOPED_TRACE(c.estilo);
    const ui::EstiloMensaje e = ui::EstiloMensaje::Desde(c.estilo);
    EXPECT_EQ(e.Respuestas(), c.respuestas);
    EXPECT_EQ(e.icono, c.icono);
    EXPECT_EQ(e.RespuestaPredeterminada(), c.predeterminada);
    EXPECT_EQ(e.RespuestaEscape(), c.escape);
    EXPECT_EQ(e.modalSistema, c.modalSistema);
  }
}

TEST(EstiloMensaje, ButtonCaptionsAreTheProgramsSpanishOnes) {
  const std::pair<int, const char*> casos[] = {{ui::vbOK, "Aceptar"},       {ui::vbCancel, "Cancelar"},
                                               {ui::vbAbort, "Anular"},     {ui::vbRetry, "Reintentar"},
                                               {ui::vbIgnore, "Omitir"},    {ui::vbYes, "Sí"},
                                               {ui::vbNo, "No"},            {0, ""}};
  for (const auto& [respuesta, texto] : casos) EXPECT_EQ(ui::TextoBoton(respuesta), QString::fromUtf8(texto)) << respuesta;
}

TEST(OperadorGuionado, AnswersFromTheQueueInOrderAndRecordsEachBox) {
  OperadorGuionado op;
  op.ResponderMsgBox(ui::vbNo).ResponderMsgBox(ui::vbRetry);
  EXPECT_EQ(op.MsgBox("¿Graba el comprobante?", ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, "Aviso al Operador"), ui::vbNo);
  EXPECT_EQ(op.MsgBox("Error de conexion", ui::vbAbortRetryIgnore + ui::vbCritical, "ATENCION"), ui::vbRetry);
  ASSERT_EQ(op.Mostradas().size(), 2u);
  const OperadorGuionado::Caja& a = op.Mostradas()[0];
  EXPECT_EQ(a.tipo, Tipo::MsgBox);
  EXPECT_EQ(a.prompt, "¿Graba el comprobante?");
  EXPECT_EQ(a.titulo, "Aviso al Operador");
  EXPECT_EQ(a.botones, ui::vbYesNo);
  EXPECT_EQ(a.icono, ui::vbQuestion);
  EXPECT_EQ(a.botonPredeterminado, 2);
  EXPECT_EQ(a.respuesta, ui::vbNo);
  EXPECT_EQ(op.Ultima().botones, ui::vbAbortRetryIgnore);
  EXPECT_EQ(op.Ultima().icono, ui::vbCritical);
  EXPECT_EQ(op.Mensajes(), QStringList({"¿Graba el comprobante?", "Error de conexion"}));
  EXPECT_EQ(op.Pendientes(), 0);
  EXPECT_TRUE(op.Errores().empty());
}

TEST(OperadorGuionado, AnUnexpectedBoxFailsPastTheProgramsOwnHandlers) {
  OperadorGuionado op;
  bool atrapadaComoError = false;
  bool atrapadaComoInesperada = false;
  try {
    try {
      op.MsgBox("Sin respuesta", ui::vbOKOnly, "ATENCION");
    } catch (const std::exception&) {
      atrapadaComoError = true;  // the program's handlers must not swallow it
    }
  } catch (const OperadorGuionado::Inesperado& e) {
    atrapadaComoInesperada = true;
    EXPECT_TRUE(e.mensaje.contains("Sin respuesta"));
  }
  EXPECT_FALSE(atrapadaComoError);
  EXPECT_TRUE(atrapadaComoInesperada);
  ASSERT_EQ(op.Errores().size(), 1);
  EXPECT_TRUE(op.Errores().first().contains("ATENCION"));
  EXPECT_EQ(op.Mostradas().size(), 1u);  // still recorded
}

TEST(OperadorGuionado, EveryKindOfUnexpectedRequestFails) {
  QObject ventana;
  ventana.setObjectName("FrmNada");
  const std::function<void(OperadorGuionado&)> pedidos[] = {
      [](OperadorGuionado& op) { op.MsgBox("m"); },
      [](OperadorGuionado& op) { op.InputBox("p"); },
      [](OperadorGuionado& op) { op.ShowOpen("t", "Todos (*.*)|*.*"); },
      [](OperadorGuionado& op) { op.ShowSave("t", "Todos (*.*)|*.*"); },
      [&ventana](OperadorGuionado& op) { op.ShowModal(&ventana); },
  };
  for (const auto& pedido : pedidos) {
    OperadorGuionado op;
    EXPECT_THROW(pedido(op), OperadorGuionado::Inesperado);
    EXPECT_EQ(op.Errores().size(), 1);
  }
}

TEST(OperadorGuionado, DefaultModeAnswersLikeAnOperatorPressingEnter) {
  OperadorGuionado op(OperadorGuionado::SinRespuesta::Predeterminada);
  QObject ventana;
  EXPECT_EQ(op.MsgBox("a", ui::vbYesNo + ui::vbDefaultButton2), ui::vbNo);
  EXPECT_EQ(op.MsgBox("b", ui::vbOKCancel), ui::vbOK);
  EXPECT_EQ(op.InputBox("c", "t", "propuesto"), "propuesto");
  ui::DialogoArchivo d;
  d.FileName = "antes.txt";
  EXPECT_EQ(op.ShowOpen(d), "");
  EXPECT_EQ(d.FileName, "antes.txt");
  EXPECT_EQ(op.ShowModal(&ventana, "FrmX"), 0);
  EXPECT_TRUE(op.Errores().empty());
  EXPECT_EQ(op.Mostradas().size(), 5u);
}

TEST(OperadorGuionado, QueuedAnswersAreCheckedAgainstTheBox) {
  struct Caso {
    int respuesta;
    QString esperado;
    int estilo;
    QString prompt;
    bool falla;
  };
  const Caso casos[] = {
      {ui::vbYes, "", ui::vbOKCancel, "x", true},                       // not one of its buttons
      {ui::vbCancel, "", ui::vbOKOnly, "x", true},
      {ui::vbIgnore, "", ui::vbAbortRetryIgnore, "x", false},
      {ui::vbOK, "numero asignado", ui::vbOKOnly, "Se asigno el NUMERO ASIGNADO 15", false},  // case ignored
      {ui::vbOK, "otro texto", ui::vbOKOnly, "Se asigno el numero", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.prompt.toStdString() + " / " + std::to_string(c.respuesta));
    OperadorGuionado op;
    op.ResponderMsgBox(c.respuesta, c.esperado);
    if (c.falla) {
      EXPECT_THROW(op.MsgBox(c.prompt, c.estilo), OperadorGuionado::Inesperado);
      EXPECT_EQ(op.Errores().size(), 1);
    } else {
      EXPECT_EQ(op.MsgBox(c.prompt, c.estilo), c.respuesta);
    }
  }
}

TEST(OperadorGuionado, ResponderAnswersWhenTheQueueIsEmpty) {
  OperadorGuionado op;
  op.ResponderMsgBox(ui::vbOK);
  op.SetResponderMsgBox([](const OperadorGuionado::Caja& c) { return c.prompt.startsWith("¿") ? ui::vbYes : ui::vbOK; });
  EXPECT_EQ(op.MsgBox("primero", ui::vbOKOnly), ui::vbOK);  // from the queue
  EXPECT_EQ(op.MsgBox("¿Sigue?", ui::vbYesNo), ui::vbYes);
  EXPECT_EQ(op.MsgBox("Listo", ui::vbOKOnly), ui::vbOK);
}

TEST(OperadorGuionado, InputBoxesAnswerTextOrCancel) {
  OperadorGuionado op;
  op.ResponderInputBox("0001-00001234", "FACTURA APLICADA").CancelarInputBox();
  EXPECT_EQ(op.InputBox("INGRESE EL NRO FACTURA APLICADA:", "ATENCION"), "0001-00001234");
  EXPECT_EQ(op.InputBox("INGRESE EL DETALLE", "ARTICULO MANUAL", "VSS"), "");
  const auto cajas = op.Mostradas(Tipo::InputBox);
  ASSERT_EQ(cajas.size(), 2u);
  EXPECT_EQ(cajas[0].titulo, "ATENCION");
  EXPECT_EQ(cajas[0].texto, "0001-00001234");
  EXPECT_EQ(cajas[1].predeterminado, "VSS");
  EXPECT_EQ(cajas[1].respuesta, ui::vbCancel);
}

TEST(OperadorGuionado, FileDialogsRecordTheRequestAndKeepTheChoice) {
  OperadorGuionado op;
  op.ResponderArchivo("/tmp/lista.txt").ResponderArchivo("");
  ui::DialogoArchivo d;
  d.DialogTitle = "Buscar Archivos";
  d.Filter = "Archivos de Texto|*.Txt;";
  d.FilterIndex = 1;
  d.InitDir = "/tmp";
  EXPECT_EQ(op.ShowOpen(d), "/tmp/lista.txt");
  EXPECT_EQ(d.FileName, "/tmp/lista.txt");
  EXPECT_EQ(op.ShowOpen(d), "");  // cancelled: the object keeps the last choice
  EXPECT_EQ(d.FileName, "/tmp/lista.txt");
  const auto cajas = op.Mostradas(Tipo::Abrir);
  ASSERT_EQ(cajas.size(), 2u);
  EXPECT_EQ(cajas[0].titulo, "Buscar Archivos");
  EXPECT_EQ(cajas[0].filtro, "Archivos de Texto|*.Txt;");
  EXPECT_EQ(cajas[0].carpeta, "/tmp");
  EXPECT_EQ(cajas[1].predeterminado, "/tmp/lista.txt");
  EXPECT_EQ(cajas[1].respuesta, ui::vbCancel);

  op.ResponderArchivo("/tmp/salida.csv");
  EXPECT_EQ(op.ShowSave("Guardar", "CSV (*.csv)|*.csv", "/tmp", "salida.csv"), "/tmp/salida.csv");
  EXPECT_EQ(op.Ultima().tipo, Tipo::Guardar);
  EXPECT_EQ(op.Ultima().predeterminado, "salida.csv");
}

TEST(OperadorGuionado, ModalScriptsRunByWindowName) {
  OperadorGuionado op;
  op.ResponderMsgBox(ui::vbOK).ResponderMsgBox(ui::vbOK);
  op.GuionModal("frmINPUTcontrasenia", [&op](QObject* v) {
    v->setProperty("iAcepto", true);
    op.MsgBox("desde la ventana");  // a box shown by the window itself
    return 1;
  });
  QObject ventana;
  ventana.setObjectName("FrmInputContrasenia");
  EXPECT_EQ(op.ShowModal(&ventana), 1);
  EXPECT_TRUE(ventana.property("iAcepto").toBool());
  ASSERT_EQ(op.Mostradas().size(), 2u);
  EXPECT_EQ(op.Mostradas()[0].tipo, Tipo::Modal);
  EXPECT_EQ(op.Mostradas()[0].ventana, "FrmInputContrasenia");
  EXPECT_EQ(op.Mostradas()[0].respuesta, 1);
  EXPECT_EQ(op.Mostradas()[1].prompt, "desde la ventana");

  // The script stays for later showings; an explicit name wins over the object's name.
  EXPECT_EQ(op.ShowModal(&ventana, "FrmInputContrasenia"), 1);
  op.QuitarGuionModal("FrmInputContrasenia");
  EXPECT_THROW(op.ShowModal(&ventana), OperadorGuionado::Inesperado);
}

TEST(OperadorGuionado, WindowNamesFallBackToTheClassName) {
  QObject sinNombre;
  EXPECT_EQ(ui::Operador::NombreVentana(&sinNombre, ""), "QObject");
  sinNombre.setObjectName("FrmMsgBox");
  EXPECT_EQ(ui::Operador::NombreVentana(&sinNombre, ""), "FrmMsgBox");
  EXPECT_EQ(ui::Operador::NombreVentana(&sinNombre, "Otro"), "Otro");
}

TEST(OperadorGuionado, SelfClosingNoticesAreRecordedWithoutAnswers) {
  OperadorGuionado op;
  op.ResponderMsgBox(ui::vbYes);
  op.MensajeTemporal("configuracion grabada", "ATENCION", ui::vbInformation, 2);
  EXPECT_EQ(op.Pendientes(), 1);  // nothing consumed
  const auto c = op.Ultima();
  EXPECT_EQ(c.tipo, Tipo::MensajeTemporal);
  EXPECT_EQ(c.segundos, 2);
  EXPECT_EQ(c.icono, ui::vbInformation);
  op.Limpiar();
  EXPECT_EQ(op.Pendientes(), 0);
  EXPECT_TRUE(op.Mostradas().empty());
}

TEST(Operador, CurrentOperatorIsSetAndRestoredByScope) {
  ui::Operador* antes = ui::Operador::SetActual(nullptr);
  EXPECT_FALSE(ui::Operador::HayActual());
  EXPECT_THROW(ui::Operador::Actual(), std::logic_error);
  {
    OperadorGuionado uno;
    ui::UsarOperador a(uno);
    EXPECT_EQ(&ui::Operador::Actual(), &uno);
    {
      OperadorGuionado dos;
      ui::UsarOperador b(dos);
      EXPECT_EQ(&ui::Operador::Actual(), &dos);
    }
    EXPECT_EQ(&ui::Operador::Actual(), &uno);
  }
  EXPECT_FALSE(ui::Operador::HayActual());
  ui::Operador::SetActual(antes);
}

TEST(FiltroArchivos, ReadsTheCommonDialogFilterForm) {
  struct Caso {
    QString filtro;
    QList<ui::FiltroArchivo> lista;
    QStringList qt;
  };
  const Caso casos[] = {
      {"Texto (*.txt)|*.txt|Todos (*.*)|*.*",
       {{"Texto (*.txt)", {"*.txt"}}, {"Todos (*.*)", {"*.*"}}},
       {"Texto (*.txt)", "Todos (*.*)"}},
      {"Archivos de Texto|*.Txt;", {{"Archivos de Texto", {"*.Txt"}}}, {"Archivos de Texto (*.Txt)"}},
      {"Images (*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.gif",
       {{"Images (*.bmp;*.jpg;*.gif)", {"*.bmp", "*.jpg", "*.gif"}}},
       {"Images (*.bmp *.jpg *.gif)"}},
      {"Solo descripcion", {{"Solo descripcion", {"*"}}}, {"Solo descripcion (*)"}},
      {"|*.csv", {{"*.csv", {"*.csv"}}}, {"*.csv (*.csv)"}},
      {"", {}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.filtro.toStdString());
    EXPECT_EQ(ui::LeerFiltro(c.filtro), c.lista);
    EXPECT_EQ(ui::FiltrosQt(c.filtro), c.qt);
  }
}

}  // namespace
