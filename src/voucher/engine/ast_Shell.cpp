// ast: starting a program and waiting for its end, opening a document through the shell, and
// whether a sales voucher is stored.
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Operador.h"
#include "platform/util/Sistema.h"
#include "voucher/engine/ast.h"
#include "voucher/engine/ast_Interno.h"

namespace ast {

using namespace interno;

// True means only that the program started; its exit result is not passed on. The error text is
// set only when false is returned.
bool EjecutaYEspera(const QString& lineaComando, QString& error, bool noEspera) {
  // The command line is split as a command line is (quotes group) and started without a shell.
  const QStringList partes = QProcess::splitCommand(lineaComando);
  if (partes.isEmpty()) {
    error = QStringLiteral("Archivo no encontrado");
    return false;
  }
  shell::LaunchRequest pedido;
  // A quoted path with blanks stays in one piece: "C:/Mi App/x.exe" /a 5 gives that path as the
  // program, and /a and 5 as arguments.
  pedido.program = partes.first();
  pedido.arguments = partes.mid(1);
  pedido.wait = !noEspera;
  const shell::LaunchResult r = shell::Services::Actual().launcher().Launch(pedido);
  if (r.started) return true;
  const QFileInfo programa(pedido.program);
  // The cause is looked for only after the start has failed, and only when a path was given, since
  // a bare name does not say which folder to look in. The folder is tested first because a missing
  // folder also makes the file missing.
  if (programa.isAbsolute() || pedido.program.contains(QLatin1Char('/'))) {
    if (!programa.dir().exists()) {
      error = QStringLiteral("Carpeta no existe");
      return false;
    }
    if (!programa.exists()) {
      error = QStringLiteral("Archivo no encontrado");
      return false;
    }
    if (!programa.isExecutable()) {
      error = QStringLiteral("Acceso denegado");
      return false;
    }
  }
  error = QStringLiteral("Error desconocido");
  return false;
}

void AbreConShell(QString texto, bool minimizado) {
  // A text with blanks is quoted to remain one name. One that already contains a quote is left as
  // it is, so that it is not quoted twice.
  if (!texto.contains(QLatin1Char('"')) && texto.contains(QLatin1Char(' '))) texto = QStringLiteral("\"") + texto + QStringLiteral("\"");
  util::EjecutaShell(0, QString(), texto, QString(), QString(), minimizado ? 6 : 0);
}

// A caller that passes rs gets it back open on the voucher's row and must close it; the local
// recordset is closed here.
bool ExisteComprobante(const QString& tc, const QString& sucNroLetra, ado::Recordset* rs) {
  bool existe = false;
  ado::Recordset propio;
  ado::Recordset& r = rs ? *rs : propio;
  data::CorrerPasos(
      {
          [&] {
            // The caller's recordset may still be open from an earlier use.
            if (r.State() != ado::adStateClosed) r.Close();
            QString sql = QStringLiteral("SELECT * FROM V_MV_CPTE with(nolock) WHERE TC = ") + Lit(tc) +
                          QStringLiteral(" AND IDCOMPROBANTE = ") + Lit(sucNroLetra);
            Db().AbrirRecordset(sql, r, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
            existe = r.State() != ado::adStateClosed && !r.Eof();
            return true;
          },
      },
      [](const data::ErrorCapturado& e, int) {
        // A failed query leaves existe false, so if the operator ignores the error the answer is
        // the same as for a voucher that is not stored.
        const int respuesta = ui::Operador::Actual().MsgBox(e.descripcion, ui::vbCritical | ui::vbAbortRetryIgnore,
                                                            QStringLiteral("Aviso al Operador"));
        return data::TrasDeRespuesta(respuesta);
      });
  if (!rs) Db().CierraRecordset(propio);
  return existe;
}

}  // namespace ast
