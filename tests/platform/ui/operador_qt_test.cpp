// The Qt operator driven the way an operator would: its boxes and dialogs are found while they
// are shown and answered by clicking their buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <algorithm>

#include "Imprimir.h"
#include "Modal.h"
#include "platform/ui/widgets/OperadorQt.h"

using qxtest::Boton;
using qxtest::CuandoAparezca;

namespace {

// Chooses `nombre` in the dialog as its Open or Save button will read it. The dialog writes a chosen
// name into its name box only while that box has no focus (it would overwrite what the operator is
// typing), and the box takes the focus when the window becomes active, which may or may not have
// happened when the test's answer runs: the focus is taken off first.
void Elige(QFileDialog* f, const QString& nombre) {
  if (QWidget* w = f->focusWidget()) w->clearFocus();
  f->selectFile(nombre);
}

// The captions of a box's buttons from left to right.
QStringList Botones(QMessageBox* box) {
  QList<QAbstractButton*> b = box->buttons();
  std::sort(b.begin(), b.end(), [](QAbstractButton* x, QAbstractButton* y) {
    return x->mapToGlobal(QPoint(0, 0)).x() < y->mapToGlobal(QPoint(0, 0)).x();
  });
  QStringList r;
  for (QAbstractButton* x : b) r << x->text();
  return r;
}

TEST(OperadorQt, MessageBoxesShowTheStyleAndAnswerTheButtonClicked) {
  struct Caso {
    int estilo;
    QStringList botones;
    QString predeterminado;
    QMessageBox::Icon icono;
    QString pulsar;
    int respuesta;
  };
  const Caso casos[] = {
      {ui::vbOKOnly, {"Aceptar"}, "Aceptar", QMessageBox::NoIcon, "Aceptar", ui::vbOK},
      {ui::vbOKCancel + ui::vbExclamation, {"Aceptar", "Cancelar"}, "Aceptar", QMessageBox::Warning, "Cancelar", ui::vbCancel},
      {ui::vbAbortRetryIgnore + ui::vbCritical, {"Anular", "Reintentar", "Omitir"}, "Anular", QMessageBox::Critical, "Omitir", ui::vbIgnore},
      {ui::vbAbortRetryIgnore + ui::vbCritical + ui::vbDefaultButton2, {"Anular", "Reintentar", "Omitir"}, "Reintentar", QMessageBox::Critical, "Reintentar", ui::vbRetry},
      {ui::vbYesNoCancel + ui::vbQuestion + ui::vbDefaultButton3, {"Sí", "No", "Cancelar"}, "Cancelar", QMessageBox::Question, "Sí", ui::vbYes},
      {ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, {"Sí", "No"}, "No", QMessageBox::Question, "No", ui::vbNo},
      {ui::vbRetryCancel + ui::vbInformation, {"Reintentar", "Cancelar"}, "Reintentar", QMessageBox::Information, "Reintentar", ui::vbRetry},
  };
  ui::OperadorQt op;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.estilo);
    QStringList vistos;
    QString titulo, texto, predeterminado;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    CuandoAparezca<QMessageBox>([&](QMessageBox* box) {
      vistos = Botones(box);
      titulo = box->windowTitle();
      texto = box->text();
      icono = box->icon();
      predeterminado = box->defaultButton() ? box->defaultButton()->text() : QString();
      if (QPushButton* b = Boton(box, c.pulsar)) b->click();
    });
    EXPECT_EQ(op.MsgBox("¿Confirma la operacion?", c.estilo, "Aviso al Operador"), c.respuesta);
    EXPECT_EQ(vistos, c.botones);
    EXPECT_EQ(predeterminado, c.predeterminado);
    EXPECT_EQ(icono, c.icono);
    EXPECT_EQ(titulo, "Aviso al Operador");
    EXPECT_EQ(texto, "¿Confirma la operacion?");
  }
}

TEST(OperadorQt, EscapeAndTheCloseBoxAnswerOnlyWhereTheBoxHasACancel) {
  struct Caso {
    int estilo;
    int escape;  // 0: the box ignores Escape and its close box
  };
  const Caso casos[] = {{ui::vbOKOnly, ui::vbOK},   {ui::vbOKCancel, ui::vbCancel}, {ui::vbYesNoCancel, ui::vbCancel},
                        {ui::vbRetryCancel, ui::vbCancel}, {ui::vbYesNo, 0},          {ui::vbAbortRetryIgnore, 0}};
  ui::OperadorQt op;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.estilo);
    bool siguioAbierta = false;
    CuandoAparezca<QMessageBox>([&](QMessageBox* box) {
      QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(box, &esc);
      if (box->isVisible()) box->close();
      siguioAbierta = box->isVisible();
      if (siguioAbierta) box->buttons().first()->click();
    });
    const int r = op.MsgBox("x", c.estilo, "t");
    if (c.escape) {
      EXPECT_FALSE(siguioAbierta);
      EXPECT_EQ(r, c.escape);
    } else {
      EXPECT_TRUE(siguioAbierta);
      EXPECT_EQ(r, ui::EstiloMensaje::Desde(c.estilo).Respuestas().first());
    }
  }
}

TEST(OperadorQt, InputBoxReturnsTheTextOrNothingWhenCancelled) {
  ui::OperadorQt op;
  QString prompt, titulo, aceptar;
  CuandoAparezca<QInputDialog>([&](QInputDialog* d) {
    prompt = d->labelText();
    titulo = d->windowTitle();
    aceptar = d->okButtonText();
    EXPECT_EQ(d->textValue(), "VSS");
    d->setTextValue("Flete a cargo del cliente");
    d->accept();
  });
  EXPECT_EQ(op.InputBox("INGRESE EL DETALLE", "ARTICULO MANUAL", "VSS"), "Flete a cargo del cliente");
  EXPECT_EQ(prompt, "INGRESE EL DETALLE");
  EXPECT_EQ(titulo, "ARTICULO MANUAL");
  EXPECT_EQ(aceptar, "Aceptar");

  CuandoAparezca<QInputDialog>([](QInputDialog* d) {
    d->setTextValue("no se usa");
    d->reject();
  });
  EXPECT_EQ(op.InputBox("Ingrese el codigo de barras", "Codigo de Barra"), "");
}

TEST(OperadorQt, SelfClosingNoticeWaitsForTheOperatorOrClosesByItself) {
  ui::OperadorQt op;
  bool visibleAlRato = false;
  CuandoAparezca<QMessageBox>(
      [&](QMessageBox* box) {
        visibleAlRato = box->isVisible();
        Boton(box, "Aceptar")->click();
      },
      300);
  op.MensajeTemporal("configuracion grabada", "ATENCION", ui::vbInformation, 0);
  EXPECT_TRUE(visibleAlRato);

  QElapsedTimer reloj;
  reloj.start();
  op.MensajeTemporal("Pedido enviado a servidor central.", "ATENCION", 0, 1);
  EXPECT_GE(reloj.elapsed(), 900);
  EXPECT_EQ(qxtest::VentanaVisible<QMessageBox>(), nullptr);
}

class OperadorQtArchivos : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QFile f(dir_.filePath("lista.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("A1;2\n");
  }
  QTemporaryDir dir_;
  ui::OperadorQt op_;
};

TEST_F(OperadorQtArchivos, OpenDialogShowsTheFilterAndFolderAndKeepsTheChoice) {
  ui::DialogoArchivo d;
  d.DialogTitle = "Buscar Archivos";
  d.Filter = "Texto (*.txt)|*.txt|Todos (*.*)|*.*";
  d.FilterIndex = 2;
  d.InitDir = dir_.path();
  QStringList filtros;
  QString elegido, titulo, carpeta;
  CuandoAparezca<QFileDialog>([&](QFileDialog* f) {
    filtros = f->nameFilters();
    elegido = f->selectedNameFilter();
    titulo = f->windowTitle();
    carpeta = f->directory().absolutePath();
    f->selectNameFilter(filtros.first());
    Elige(f, dir_.filePath("lista.txt"));
    static_cast<QDialog*>(f)->accept();  // QFileDialog::accept checks the choice like the Open button
  });
  const QString ruta = op_.ShowOpen(d);
  EXPECT_EQ(ruta, dir_.filePath("lista.txt"));
  EXPECT_EQ(filtros, QStringList({"Texto (*.txt)", "Todos (*.*)"}));
  EXPECT_EQ(elegido, "Todos (*.*)");
  EXPECT_EQ(titulo, "Buscar Archivos");
  EXPECT_EQ(carpeta, QDir(dir_.path()).absolutePath());
  EXPECT_EQ(d.FileName, ruta);
  EXPECT_EQ(d.FilterIndex, 1);

  CuandoAparezca<QFileDialog>([](QFileDialog* f) { f->reject(); });
  EXPECT_EQ(op_.ShowOpen(d), "");
  EXPECT_EQ(d.FileName, ruta);
}

// With several files allowed, two chosen files come back as the folder and their names after
// NUL characters; one chosen file as its path; without the flag only one file can be chosen.
TEST_F(OperadorQtArchivos, AnOpenDialogAllowingSeveralFilesGivesTheFolderAndTheNames) {
  for (const char* n : {"factura.pdf", "remito.pdf"}) {
    QFile f(dir_.filePath(n));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  ui::DialogoArchivo d;
  d.InitDir = dir_.path();
  d.Flags = 788996;  // the attachment dialog's: several files, the path must exist, Explorer style
  QFileDialog::FileMode modo = QFileDialog::AnyFile;
  CuandoAparezca<QFileDialog>([&](QFileDialog* f) {
    modo = f->fileMode();
    Elige(f, QStringLiteral("\"factura.pdf\" \"remito.pdf\""));
    static_cast<QDialog*>(f)->accept();  // QFileDialog::accept checks the choice like the Open button
  });
  const QString varios = op_.ShowOpen(d);
  EXPECT_EQ(modo, QFileDialog::ExistingFiles);
  EXPECT_EQ(varios.split(QChar(0)),
            QStringList({QDir::toNativeSeparators(QDir(dir_.path()).absolutePath()), "factura.pdf", "remito.pdf"}));
  EXPECT_EQ(d.FileName, varios);

  CuandoAparezca<QFileDialog>([&](QFileDialog* f) {
    Elige(f, dir_.filePath("remito.pdf"));
    static_cast<QDialog*>(f)->accept();  // QFileDialog::accept checks the choice like the Open button
  });
  EXPECT_EQ(op_.ShowOpen(d), dir_.filePath("remito.pdf"));

  d.Flags = 0;
  CuandoAparezca<QFileDialog>([&](QFileDialog* f) {
    modo = f->fileMode();
    f->reject();
  });
  EXPECT_EQ(op_.ShowOpen(d), "");
  EXPECT_EQ(modo, QFileDialog::ExistingFile);
}

TEST_F(OperadorQtArchivos, SaveDialogAddsTheDefaultExtension) {
  ui::DialogoArchivo d;
  d.DialogTitle = "Exportar";
  d.Filter = "CSV (*.csv)|*.csv";
  d.InitDir = dir_.path();
  d.DefaultExt = "csv";
  CuandoAparezca<QFileDialog>([&](QFileDialog* f) {
    EXPECT_EQ(f->acceptMode(), QFileDialog::AcceptSave);
    Elige(f, dir_.filePath("nuevo"));
    static_cast<QDialog*>(f)->accept();  // QFileDialog::accept checks the choice like the Open button
  });
  EXPECT_EQ(op_.ShowSave(d), dir_.filePath("nuevo.csv"));
}

TEST(OperadorQt, ModalWindowsReturnWhenTheyClose) {
  ui::OperadorQt op;
  QDialog dialogo;
  CuandoAparezca<QDialog>([](QDialog* d) { d->accept(); });
  EXPECT_EQ(op.ShowModal(&dialogo, "FrmDialogo"), QDialog::Accepted);

  QLabel ventana("ventana comun");
  bool eraModal = false;
  CuandoAparezca<QLabel>([&](QLabel* l) {
    eraModal = l->isModal();
    l->hide();  // what unloading the window does
  });
  EXPECT_EQ(op.ShowModal(&ventana), 0);
  EXPECT_TRUE(eraModal);
  EXPECT_FALSE(ventana.isVisible());
  EXPECT_FALSE(ventana.isModal());
}

// A pop-up menu returns once the item chosen with the keys has run, or once Escape dismissed it.
TEST(OperadorQt, APopupMenuReturnsAfterTheChosenItemRan) {
  ui::OperadorQt op;
  QMenu menu;
  menu.addAction(QStringLiteral("Reimprimir"));
  QAction* cancelar = menu.addAction(QStringLiteral("Cancelar"));
  QStringList elegidos;
  QObject::connect(&menu, &QMenu::triggered, [&](QAction* a) { elegidos << a->text(); });
  const auto tecla = [](QWidget* w, int k) {
    QKeyEvent pulsa(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &pulsa);
  };
  CuandoAparezca<QMenu>([&](QMenu* m) {
    tecla(m, Qt::Key_Down);
    tecla(m, Qt::Key_Down);
    EXPECT_EQ(m->activeAction(), cancelar);
    tecla(m, Qt::Key_Return);
  });
  EXPECT_EQ(op.ShowModal(&menu, QStringLiteral("MNU_CRM")), 0);
  EXPECT_EQ(elegidos, QStringList{QStringLiteral("Cancelar")});
  EXPECT_FALSE(menu.isVisible());

  CuandoAparezca<QMenu>([&](QMenu* m) { tecla(m, Qt::Key_Escape); });
  op.ShowModal(&menu, QStringLiteral("MNU_CRM"));
  EXPECT_EQ(elegidos.size(), 1) << "dismissed: nothing ran";
}

}  // namespace
