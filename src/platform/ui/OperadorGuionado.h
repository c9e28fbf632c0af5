#pragma once
// The scripted operator of the tests. It answers message boxes, input boxes and file dialogs
// from queues filled by the test, runs the action registered for a modal window by its name, and
// records everything it was shown (kind, prompt, title, style taken apart, answer).
//
// When a queue is empty the operator either fails (the default: the box is recorded in Errores()
// and OperadorGuionado::Inesperado is thrown, a type that the program's handlers of
// std::exception and vb::VbError do not catch) or answers like an operator pressing Enter: the
// default button, the proposed text, a cancelled file dialog. A queued answer that the box does
// not offer (vbYes to an OK/Cancel box) and a queued answer whose expected prompt does not
// match are failures too.
#include <QHash>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/ui/Operador.h"

namespace ui {

class OperadorGuionado : public Operador {
 public:
  enum class Tipo { MsgBox, InputBox, MensajeTemporal, Abrir, Guardar, Modal };
  enum class SinRespuesta { Fallar, Predeterminada };

  // What was shown, one entry per box, dialog or modal window.
  struct Caja {
    Tipo tipo = Tipo::MsgBox;
    QString prompt;
    QString titulo;
    int estilo = 0;        // the style as passed (MsgBox, MensajeTemporal)
    int botones = 0;       // taken apart (see EstiloMensaje)
    int icono = 0;
    int botonPredeterminado = 1;
    QString predeterminado;  // input box default text; file dialog's proposed file name
    QString filtro;          // file dialogs
    int indiceFiltro = 0;
    QString carpeta;
    int segundos = 0;        // MensajeTemporal
    QString ventana;         // Modal: the window's name
    int respuesta = 0;       // MsgBox answer; ShowModal result
    QString texto;           // InputBox answer; file dialog path
  };

  // The failure thrown for an unexpected box (not a std::exception on purpose).
  struct Inesperado {
    QString mensaje;
  };

  using GuionVentana = std::function<int(QObject* ventana)>;
  using Responder = std::function<int(const Caja&)>;

  explicit OperadorGuionado(SinRespuesta modo = SinRespuesta::Fallar) : modo_(modo) {}

  void SetSinRespuesta(SinRespuesta modo) { modo_ = modo; }

  // Queues. esperado, when not empty, must be contained in the prompt (case ignored).
  OperadorGuionado& ResponderMsgBox(int respuesta, const QString& esperado = QString());
  OperadorGuionado& ResponderInputBox(const QString& texto, const QString& esperado = QString());
  OperadorGuionado& CancelarInputBox(const QString& esperado = QString());
  OperadorGuionado& ResponderArchivo(const QString& ruta);  // "" = cancel; for open and save dialogs
  // Answers message boxes when their queue is empty (before the SinRespuesta rule applies).
  void SetResponderMsgBox(Responder r) { responder_ = std::move(r); }

  // The action for a modal window, found by name without regard to case. It gets the window,
  // sets its fields, accepts or rejects it, and returns the result code ShowModal returns.
  // A script stays registered for every showing of the window.
  void GuionModal(const QString& nombre, GuionVentana guion);
  void QuitarGuionModal(const QString& nombre);

  // Operador
  int MsgBox(const QString& prompt, int estilo = vbOKOnly, const QString& titulo = QString()) override;
  QString InputBox(const QString& prompt, const QString& titulo = QString(),
                   const QString& predeterminado = QString()) override;
  void MensajeTemporal(const QString& prompt, const QString& titulo, int estilo, int segundos) override;
  using Operador::ShowOpen;
  using Operador::ShowSave;
  QString ShowOpen(DialogoArchivo& dialogo) override;
  QString ShowSave(DialogoArchivo& dialogo) override;
  int ShowModal(QObject* ventana, const QString& nombre = QString()) override;

  // Records.
  const std::vector<Caja>& Mostradas() const { return mostradas_; }
  std::vector<Caja> Mostradas(Tipo tipo) const;
  // The last entry (an empty Caja when nothing was shown).
  Caja Ultima() const { return mostradas_.empty() ? Caja{} : mostradas_.back(); }
  // The prompts of the message boxes shown, in order.
  QStringList Mensajes() const;
  const QStringList& Errores() const { return errores_; }
  // Queued answers not used yet (message boxes + input boxes + files).
  int Pendientes() const;
  // Forgets records, errors and queues (scripts stay).
  void Limpiar();

 private:
  struct Respuesta {
    int codigo = 0;
    std::optional<QString> texto;
    QString esperado;
  };
  [[noreturn]] void Fallar(const QString& mensaje);
  void Verificar(const Respuesta& r, const Caja& c);
  QString Archivo(Tipo tipo, DialogoArchivo& dialogo);

  SinRespuesta modo_;
  std::deque<Respuesta> msgbox_;
  std::deque<Respuesta> inputbox_;
  std::deque<QString> archivos_;
  Responder responder_;
  QHash<QString, GuionVentana> guiones_;
  std::vector<Caja> mostradas_;
  QStringList errores_;
};

QString NombreTipo(OperadorGuionado::Tipo tipo);

}  // namespace ui
