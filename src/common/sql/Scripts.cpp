#include "common/sql/Scripts.h"
#include "platform/ado/NativeErrors.h"

#include <vector>

#include "common/sql/EstadoComun.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"

namespace ModGlobal {

namespace {

const QString kCR = QStringLiteral("\r");
const QString kCabecera = QStringLiteral("BEGIN TRANSACTION ");
const QString kTituloAviso = QStringLiteral("Aviso al Operador!");

data::DB_Dll& Principal() { return EstadoComun::Actual().Servicios().DbDllPrincipal(); }

void Envia(const QString& texto) {
  QString sql = texto;
  long filas = 0;
  try {
    Principal().EjecutaConsultaSQL(sql, filas);
  } catch (const std::exception&) {
    // The outcome is read from the provider error list; a run-time error of the call is not it.
  }
}

QString Linea(const ado::Error& e) {
  return QString::number(e.NativeError()) + QStringLiteral(" : ") + e.Description() + QStringLiteral("\r\n");
}

int Profundidad() {
  try {
    return Principal().gCnn.TransactionDepth();
  } catch (const std::exception&) {
    // No connection object to ask: the depth reads as none, and the script's own steps report the missing
    // connection.
    return 0;
  }
}

// One run of a script: the batch, the reading of its errors, the end of its transaction. The
// transaction that the batch opened is ended in every case: a run that leaves before its commit
// or rollback (the operator leaving through the error box) rolls it back on the way out.
class Corrida {
 public:
  explicit Corrida(bool& fallido) : fallido_(fallido) {}
  ~Corrida() {
    if (enviado_ && !terminado_) {
      Envia(QStringLiteral("ROLLBACK TRANSACTION"));
      fallido_ = true;
    }
  }
  Corrida(const Corrida&) = delete;
  Corrida& operator=(const Corrida&) = delete;

  void EnviaLote(const QString& script) {
    profundidadInicial_ = Profundidad();
    enviado_ = true;
    terminado_ = false;
    Envia(script);
  }
  void Deshace() {
    Envia(QStringLiteral("ROLLBACK TRANSACTION"));
    terminado_ = true;
  }
  // COMMIT; false when the connection refused it (the work is then undone, never kept).
  bool Confirma(long& nroError, QString& mensaje) {
    Envia(QStringLiteral("COMMIT TRANSACTION"));
    ado::Errors& errores = Principal().gCnn.Errors();
    terminado_ = true;
    if (errores.Count() == 0 && Profundidad() <= profundidadInicial_) return true;
    if (errores.Count() > 0) {
      nroError = errores.Item(0).NativeError();
      mensaje = Linea(errores.Item(0));
      errores.Clear();
    }
    if (Profundidad() > profundidadInicial_) Envia(QStringLiteral("ROLLBACK TRANSACTION"));
    return false;
  }

 private:
  bool& fallido_;
  bool enviado_ = false;
  bool terminado_ = true;
  int profundidadInicial_ = 0;
};

}  // namespace

QString ArmaScript(const QStringList& Sentencias) {
  QString cuerpo;
  for (const QString& s : Sentencias) {
    if (s.trimmed().isEmpty()) continue;
    cuerpo += kCR + s;
  }
  if (cuerpo.isEmpty()) return QString();
  return kCabecera + kCR + kCR + cuerpo + kCR;
}

void GActualizarDatoScript(const QStringList& Sentencias, bool& Fallido, long& NroError, bool SilencioDuplicado,
                           bool SilencioRestriccion, QString& Script, QString& TextoError, bool MostrarMensaje) {
  Fallido = false;
  const QString script = ArmaScript(Sentencias);
  if (script.isEmpty()) return;

  long numero = 0;
  QString mensaje;
  Corrida corrida(Fallido);
  const std::vector<data::Paso> pasos = {
      [&] {
        Script = script;
        corrida.EnviaLote(script);
        return true;
      },
      [&] {
        ado::Errors& errores = Principal().gCnn.Errors();
        if (errores.Count() == 0) return true;
        numero = errores.Item(0).NativeError();
        Fallido = true;
        mensaje.clear();
        if (errores.Count() == 1) {
          mensaje = Linea(errores.Item(0));
        } else {
          for (int i = 0; i <= errores.Count() - 2; ++i) mensaje += Linea(errores.Item(i));
        }
        TextoError = mensaje;
        if ((SilencioDuplicado && numero == ado::native::kDuplicateKey) || (SilencioRestriccion && numero == ado::native::kConstraint)) {
          TextoError = errores.Item(0).Description();
          mensaje.clear();
        }
        errores.Clear();
        return true;
      },
      [&] {
        if (Fallido) {
          corrida.Deshace();
          return true;
        }
        if (!corrida.Confirma(numero, mensaje)) {
          // The connection refused to keep the work: the script failed.
          Fallido = true;
          TextoError = mensaje;
        }
        return true;
      },
      [&] {
        if (!Fallido) return true;
        EstadoComun::Actual().Servicios().RegistraErrorBase(
            script, EstadoComun::Actual().Servicios().NombreEjecutable(), static_cast<int>(numero), mensaje);
        return true;
      },
      [&] {
        if (Fallido && !mensaje.trimmed().isEmpty() && MostrarMensaje) {
          ui::Operador::Actual().MsgBox(mensaje, ui::vbCritical + ui::vbOKOnly, kTituloAviso);
        }
        return true;
      },
      [&] {
        NroError = numero;
        return true;
      },
  };
  data::CorrerPasos(pasos, ManejadorMensajeError(QStringLiteral("GActualizarDatoScript")));
}

void GActualizarDatoScript(const QStringList& Sentencias, bool& Fallido, long& NroError) {
  QString script;
  QString texto;
  GActualizarDatoScript(Sentencias, Fallido, NroError, false, false, script, texto, true);
}

void gActualizarDatosScript2(const QString& Cuerpo, bool& Fallido, long& NroError) {
  Fallido = false;
  const QString script = kCabecera + kCR + kCR + Cuerpo + kCR;
  long numero = 0;
  QString mensaje;
  Corrida corrida(Fallido);
  const std::vector<data::Paso> pasos = {
      [&] {
        corrida.EnviaLote(script);
        return true;
      },
      [&] {
        ado::Errors& errores = Principal().gCnn.Errors();
        if (errores.Count() == 0) return true;
        numero = errores.Item(0).NativeError();
        Fallido = true;
        mensaje = Linea(errores.Item(0));
        return true;
      },
      [&] {
        if (Fallido) {
          corrida.Deshace();
          EstadoComun::Actual().Servicios().RegistraErrorBase(
              script, EstadoComun::Actual().Servicios().NombreEjecutable(), static_cast<int>(numero), mensaje);
          ui::Operador::Actual().MsgBox(mensaje, ui::vbCritical + ui::vbOKOnly, kTituloAviso);
          Principal().gCnn.Errors().Clear();
          return true;
        }
        if (!corrida.Confirma(numero, mensaje)) {
          Fallido = true;
          EstadoComun::Actual().Servicios().RegistraErrorBase(
              script, EstadoComun::Actual().Servicios().NombreEjecutable(), static_cast<int>(numero), mensaje);
          ui::Operador::Actual().MsgBox(mensaje, ui::vbCritical + ui::vbOKOnly, kTituloAviso);
        }
        return true;
      },
      [&] {
        NroError = numero;
        return true;
      },
  };
  data::CorrerPasos(pasos, ManejadorMensajeError(QStringLiteral("gActualizarDatosScript2")));
}

void CommitPendiente() {
  try {
    data::DB_Dll& db = Principal();
    int n = 0;
    {
      ado::RecordsetPtr rs = db.gCnn.Execute(QStringLiteral("SELECT @@TRANCOUNT"));
      if (rs && rs->State() != 0 && !rs->Eof()) n = static_cast<int>(rs->Fields(0).Value().AsDouble());
    }
    for (int i = 0; i < n; ++i) {
      Envia(QStringLiteral("COMMIT TRANSACTION"));
      ado::Errors& errores = db.gCnn.Errors();
      if (errores.Count() > 0) {
        ui::Operador::Actual().MsgBox(errores.Item(0).Description(), ui::vbOKOnly, QString());
        // A refused commit has undone the transaction: nothing is left to commit.
        if (db.gCnn.TransactionDepth() == 0) break;
      }
    }
  } catch (const std::exception&) {
    // The pending commit never raises to its caller; a refused commit has been shown above.
  }
}

}  // namespace ModGlobal
