#include "lookup/MenuExes.h"

#include "lookup/Lib_ClsCons3.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Strings.h"
#include "session/Errores.h"

namespace lookup {
LanzadorProgramas::~LanzadorProgramas() = default;
}  // namespace lookup

namespace ModGlobal {

void MenuExes(const QString& Programa, const QString& ParametroAdicional, std::int64_t& Resultado) {
  Resultado = 0;
  QString programa = Programa;
  QString parametro = ParametroAdicional;
  CorrerRutina(QStringLiteral("MenuExes"),
               {[&] {
                  if (programa.startsWith(QLatin1String("SHELL:"), Qt::CaseInsensitive)) programa = programa.mid(6);
                  const int blanco = parametro.indexOf(QLatin1Char(' '));
                  if (blanco >= 0) parametro = parametro.mid(blanco + 1);
                  return true;
                },
                [&] {
                  const auto& lanzador = lookup::Lib_ClsCons3::Actual().lanzador;
                  if (lanzador && !vb::Trim(programa).isEmpty()) {
                    Resultado = lanzador->Lanza(vb::Trim(programa), parametro.isEmpty() ? QStringList() : QStringList{parametro});
                  }
                  return true;
                },
                [&] {
                  if (Resultado == 0) {
                    ui::Operador::Actual().MsgBox(
                        QStringLiteral("Opcion no Implementada!\r\nComuniquese con su proveedor de sistemas"),
                        ui::vbCritical, QStringLiteral("Atencion"));
                  }
                  return true;
                }});
}

}  // namespace ModGlobal
