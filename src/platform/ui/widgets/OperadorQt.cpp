#include "platform/ui/widgets/OperadorQt.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace ui {

namespace {

// While a box or a modal window is up: the window the operator worked in and the control that had
// the keys there. When it goes, that window is made active again and the control has the keys
// again: a window system may give the activation elsewhere when a modal window closes (or give
// it back late), and a control the program hid meanwhile gives them to none.
class TecladoDevuelto {
 public:
  TecladoDevuelto() : ventana_(QApplication::activeWindow()), control_(QApplication::focusWidget()) {
    if (control_ && control_->window() != ventana_) control_ = nullptr;
  }
  ~TecladoDevuelto() {
    if (!ventana_ || !ventana_->isVisible() || QApplication::activeModalWidget()) return;
    if (QApplication::activeWindow() != ventana_) ventana_->activateWindow();
    if (control_ && control_->isVisible() && control_->isEnabled() && control_->window() == ventana_ &&
        QApplication::focusWidget() != control_ && (!ventana_->focusWidget() || ventana_->focusWidget() == control_ ||
                                                    !ventana_->focusWidget()->isVisible())) {
      control_->setFocus(Qt::ActiveWindowFocusReason);
    }
  }
  TecladoDevuelto(const TecladoDevuelto&) = delete;
  TecladoDevuelto& operator=(const TecladoDevuelto&) = delete;

 private:
  QPointer<QWidget> ventana_;
  QPointer<QWidget> control_;
};

QMessageBox::Icon IconoQt(int icono) {
  switch (icono) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

void AplicarModalidad(QMessageBox& box, const EstiloMensaje& e) {
  if (e.modalSistema) {
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  }
}

// Ends a modal loop when the watched window is hidden (closed, unloaded) or destroyed.
class FinDeVentana : public QObject {
 public:
  FinDeVentana(QWidget* w, QEventLoop* loop) : loop_(loop) {
    w->installEventFilter(this);
    connect(w, &QObject::destroyed, loop, &QEventLoop::quit);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Hide) loop_->quit();
    return QObject::eventFilter(o, e);
  }

 private:
  QEventLoop* loop_;
};

// open: several files may be chosen (the common dialog's flag).
constexpr int kVariosArchivos = 0x200;

// Several chosen files in the common dialog's Explorer form: the folder of the first (native
// separators), then each file's name, separated by NUL characters.
QString ListaDeArchivos(const QStringList& rutas) {
  QStringList partes = {QDir::toNativeSeparators(QFileInfo(rutas.first()).absolutePath())};
  for (const QString& r : rutas) partes << QFileInfo(r).fileName();
  return partes.join(QChar(0));
}

}  // namespace

QString OperadorQt::TituloPredeterminado(const QString& titulo) {
  return titulo.isEmpty() ? QCoreApplication::applicationName() : titulo;
}

QWidget* OperadorQt::Padre() const {
  if (padre_) return padre_;
  if (QWidget* m = QApplication::activeModalWidget()) return m;
  return QApplication::activeWindow();
}

std::unique_ptr<QMessageBox> OperadorQt::Caja(const QString& prompt, int estilo, const QString& titulo,
                                              QWidget* padre, std::map<QAbstractButton*, int>* respuestas) {
  const EstiloMensaje e = EstiloMensaje::Desde(estilo);
  auto box = std::make_unique<QMessageBox>(padre);
  box->setWindowTitle(TituloPredeterminado(titulo));
  box->setText(prompt);
  box->setIcon(IconoQt(e.icono));
  AplicarModalidad(*box, e);
  // All buttons share one role so that they keep VB's order on every desktop; Escape and the
  // close box answer only where VB lets them (Cancel, or the single OK).
  const QList<int> lista = e.Respuestas();
  for (int i = 0; i < lista.size(); ++i) {
    QPushButton* b = box->addButton(TextoBoton(lista[i]), QMessageBox::ActionRole);
    if (respuestas) (*respuestas)[b] = lista[i];
    if (i + 1 == e.botonPredeterminado) box->setDefaultButton(b);
    if (lista[i] == e.RespuestaEscape()) box->setEscapeButton(b);
  }
  return box;
}

int OperadorQt::MsgBox(const QString& prompt, int estilo, const QString& titulo) {
  const TurnoOperador turno;
  const TecladoDevuelto teclado;
  const EstiloMensaje e = EstiloMensaje::Desde(estilo);
  std::map<QAbstractButton*, int> respuestas;
  std::unique_ptr<QMessageBox> caja = Caja(prompt, estilo, titulo, Padre(), &respuestas);
  QMessageBox& box = *caja;
  box.exec();
  const auto it = respuestas.find(box.clickedButton());
  if (it != respuestas.end()) return it->second;
  return e.RespuestaEscape() ? e.RespuestaEscape() : e.RespuestaPredeterminada();
}

QString OperadorQt::InputBox(const QString& prompt, const QString& titulo, const QString& predeterminado) {
  const TurnoOperador turno;
  const TecladoDevuelto teclado;
  QInputDialog d(Padre());
  d.setWindowTitle(TituloPredeterminado(titulo));
  d.setInputMode(QInputDialog::TextInput);
  d.setLabelText(prompt);
  d.setTextValue(predeterminado);
  d.setOkButtonText(TextoBoton(vbOK));
  d.setCancelButtonText(TextoBoton(vbCancel));
  if (d.exec() != QDialog::Accepted) return QString();
  return d.textValue();
}

void OperadorQt::MensajeTemporal(const QString& prompt, const QString& titulo, int estilo, int segundos) {
  const TurnoOperador turno;
  if (mensajeTemporal_) {
    mensajeTemporal_(prompt, titulo, estilo, segundos);
    return;
  }
  const EstiloMensaje e = EstiloMensaje::Desde(estilo);
  QMessageBox box(Padre());
  box.setWindowTitle(TituloPredeterminado(titulo));
  box.setText(prompt);
  box.setIcon(IconoQt(e.icono));
  QPushButton* aceptar = box.addButton(TextoBoton(vbOK), QMessageBox::AcceptRole);
  box.setDefaultButton(aceptar);
  box.setEscapeButton(aceptar);
  if (segundos > 0) QTimer::singleShot(segundos * 1000, &box, [&box] { box.done(QDialog::Accepted); });
  box.exec();
}

QString OperadorQt::Archivo(bool abrir, DialogoArchivo& dialogo) {
  const TurnoOperador turno;
  QFileDialog d(Padre(), TituloPredeterminado(dialogo.DialogTitle), dialogo.InitDir);
  if (!nativos_) d.setOption(QFileDialog::DontUseNativeDialog, true);
  d.setAcceptMode(abrir ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  const bool varios = abrir && (dialogo.Flags & kVariosArchivos);
  d.setFileMode(varios ? QFileDialog::ExistingFiles : abrir ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (!abrir && !(dialogo.Flags & cdlOFNOverwritePrompt)) d.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (!dialogo.DefaultExt.isEmpty()) d.setDefaultSuffix(dialogo.DefaultExt);
  d.setLabelText(QFileDialog::LookIn, QStringLiteral("Buscar en:"));
  d.setLabelText(QFileDialog::FileName, QStringLiteral("Nombre:"));
  d.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
  d.setLabelText(QFileDialog::Accept, abrir ? QStringLiteral("Abrir") : QStringLiteral("Guardar"));
  d.setLabelText(QFileDialog::Reject, TextoBoton(vbCancel));
  const QStringList filtros = FiltrosQt(dialogo.Filter);
  if (!filtros.isEmpty()) {
    d.setNameFilters(filtros);
    d.selectNameFilter(filtros.value(dialogo.FilterIndex - 1, filtros.first()));
  }
  if (!dialogo.FileName.isEmpty()) d.selectFile(dialogo.FileName);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return QString();
  QString ruta = QDir::toNativeSeparators(d.selectedFiles().first());
  if (varios && d.selectedFiles().size() > 1) ruta = ListaDeArchivos(d.selectedFiles());
  dialogo.FileName = ruta;
  const qsizetype i = filtros.indexOf(d.selectedNameFilter());
  if (i >= 0) dialogo.FilterIndex = static_cast<int>(i) + 1;
  return ruta;
}

QString OperadorQt::ShowOpen(DialogoArchivo& dialogo) { return Archivo(true, dialogo); }

QString OperadorQt::ShowSave(DialogoArchivo& dialogo) { return Archivo(false, dialogo); }

int OperadorQt::ShowModal(QObject* ventana, const QString& nombre) {
  const TurnoOperador turno;
  const TecladoDevuelto teclado;
  if (auto* d = qobject_cast<QDialog*>(ventana)) return d->exec();
  // A pop-up menu at the mouse pointer: back once an item was chosen (its handler ran) or the
  // menu was dismissed.
  if (auto* m = qobject_cast<QMenu*>(ventana)) {
    m->exec(QCursor::pos());
    return 0;
  }
  auto* w = qobject_cast<QWidget*>(ventana);
  if (!w) return 0;
  QPointer<QWidget> vivo(w);
  const Qt::WindowModality antes = w->windowModality();
  if (!w->isWindow()) w->setWindowFlag(Qt::Window, true);
  if (w->isVisible()) w->hide();  // modality only takes effect when the window is shown
  w->setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  FinDeVentana fin(w, &loop);
  w->show();
  if (w->isVisible()) loop.exec(QEventLoop::DialogExec);
  if (vivo) {
    vivo->removeEventFilter(&fin);
    vivo->setWindowModality(antes);
  }
  return 0;
}

}  // namespace ui
