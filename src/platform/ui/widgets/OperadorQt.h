#pragma once
// The operator of the running program: Qt message boxes, input boxes and file dialogs with the
// program's Spanish captions, and modal windows run with their own event loop.
#include <QPointer>
#include <QMessageBox>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

#include "platform/ui/Operador.h"

namespace ui {

class OperadorQt : public Operador {
 public:
  // padre: the window that owns the boxes; none: the active modal window or the active window.
  explicit OperadorQt(QWidget* padre = nullptr) : padre_(padre) {}

  int MsgBox(const QString& prompt, int estilo = vbOKOnly, const QString& titulo = QString()) override;
  QString InputBox(const QString& prompt, const QString& titulo = QString(),
                   const QString& predeterminado = QString()) override;
  void MensajeTemporal(const QString& prompt, const QString& titulo, int estilo, int segundos) override;
  using Operador::ShowOpen;
  using Operador::ShowSave;
  QString ShowOpen(DialogoArchivo& dialogo) override;
  QString ShowSave(DialogoArchivo& dialogo) override;
  // A QDialog runs exec(); another widget is made a window, shown application-modal, and the call
  // returns when it is hidden, closed or destroyed.
  int ShowModal(QObject* ventana, const QString& nombre = QString()) override;

  // Use the desktop's own file dialogs instead of Qt's (off by default: Qt's dialog shows the
  // program's captions on every desktop).
  void SetDialogosNativos(bool si) { nativos_ = si; }

  // The program's own self-closing box (FrmMsgBox of the shared form helpers), registered at
  // start-up; without it MensajeTemporal shows a Qt message box that closes itself.
  using VentanaMensajeTemporal = std::function<void(const QString& prompt, const QString& titulo, int estilo, int segundos)>;
  void SetVentanaMensajeTemporal(VentanaMensajeTemporal ventana) { mensajeTemporal_ = std::move(ventana); }

  // The message box MsgBox shows for these arguments, made but not shown (the screens tool renders
  // it). `respuestas`, when given, receives the answer of each button.
  static std::unique_ptr<QMessageBox> Caja(const QString& prompt, int estilo, const QString& titulo,
                                           QWidget* padre = nullptr,
                                           std::map<QAbstractButton*, int>* respuestas = nullptr);

  // The window title used when a caller passes none: the application's name.
  static QString TituloPredeterminado(const QString& titulo);

 private:
  QWidget* Padre() const;
  QString Archivo(bool abrir, DialogoArchivo& dialogo);

  QPointer<QWidget> padre_;
  bool nativos_ = false;
  VentanaMensajeTemporal mensajeTemporal_;
};

}  // namespace ui
