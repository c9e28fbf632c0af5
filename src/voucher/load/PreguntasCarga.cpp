/*
 * Answers a load's questions to the operator unless a window overrides them: message boxes and
 * file dialogs go to the current ui::Operador, option menus to the current lookup::Lib_ClsCons3.
 * Nothing is kept between calls, and each answer returns to the caller unchanged.
 */
#include "voucher/load/PreguntasCarga.h"

#include "lookup/Lib_ClsCons3.h"
#include "platform/ui/DialogoArchivo.h"
#include "platform/ui/Operador.h"

namespace voucher {

int PreguntasCarga::Pregunta(const QString& texto, int estilo, const QString& titulo) {
  return ui::Operador::Actual().MsgBox(texto, estilo, titulo);
}

QString PreguntasCarga::ArchivoAAbrir(const QString& filtro, const QString& titulo) {
  ui::DialogoArchivo dialogo;
  dialogo.Filter = filtro;
  dialogo.DialogTitle = titulo;
  // Filter entries count from 1, so the dialog opens on the first one.
  dialogo.FilterIndex = 1;
  return ui::Operador::Actual().ShowOpen(dialogo);
}

QString PreguntasCarga::ArchivoAAbrirEn(const QString& carpeta, const QString& filtro, const QString& titulo) {
  ui::DialogoArchivo dialogo;
  dialogo.InitDir = carpeta;
  dialogo.Filter = filtro;
  dialogo.FilterIndex = 1;
  dialogo.DialogTitle = titulo;
  return ui::Operador::Actual().ShowOpen(dialogo);
}

QString PreguntasCarga::EligeOpcion(const QString& titulo, const QStringList& opciones) {
  return lookup::Lib_ClsCons3::Actual().MenuOpciones(titulo, opciones);
}

}  // namespace voucher
