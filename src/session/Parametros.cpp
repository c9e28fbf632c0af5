#include "session/Parametros.h"

#include "data/acceso/AccesoDirecto.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Codepage.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"

namespace ModGlobal {

namespace {

const QString kParametroAdicional = QStringLiteral("@ParametroAdicional");

QString Limpia(const QString& bruto) { return vb::Trim(util::UtilGeneral::QuitaCaracter(bruto, QStringLiteral("="))); }

}  // namespace

ItemParametro LeeItem(const QString& Parametros, const QString& Clave) {
  ItemParametro item;
  const qsizetype pos = Parametros.indexOf(Clave, 0, Qt::CaseInsensitive);
  if (pos < 0) return item;
  item.presente = true;
  const qsizetype desde = pos + Clave.size();
  const qsizetype fin = Parametros.indexOf(QLatin1Char(';'), pos);
  if (fin < 0) {
    if (Clave.compare(kParametroAdicional, Qt::CaseInsensitive) == 0) {
      item.valor = Limpia(Parametros.mid(desde, kParametroAdicional.size()));
    }
    return item;
  }
  item.terminado = true;
  item.valor = Limpia(Parametros.mid(desde, fin - desde));
  return item;
}

ParametrosLeidos LeeParametrosLlamada(const QString& Parametros) {
  session::EstadoModGlobal& e = Estado();
  ParametrosLeidos r;

  const ItemParametro adicional = LeeItem(Parametros, kParametroAdicional);
  e.gParametroAdicional = adicional.valor;

  r.Servidor = LeeItem(Parametros, QStringLiteral("@Server")).valor;
  r.BaseDatos = LeeItem(Parametros, QStringLiteral("@DbName")).valor;
  r.Usuario = LeeItem(Parametros, QStringLiteral("@Usuario")).valor;

  const ItemParametro logeado = LeeItem(Parametros, QStringLiteral("@UsuarioLogeado"));
  if (!logeado.presente) {
    e.UsuarioActual = r.Usuario;
  } else {
    // An item without its ";" leaves the session value as it was.
    if (logeado.terminado) e.UsuarioActual = logeado.valor;
    if (vb::Trim(e.UsuarioActual).isEmpty()) e.UsuarioActual = r.Usuario;
  }

  const ItemParametro clave = LeeItem(Parametros, QStringLiteral("@Password"));
  if (clave.presente) {
    r.HayPassword = true;
    r.Password = clave.valor;
    // The user's own password: it is checked against the user table like any other.
    e.ClaveUsuario = clave.valor;
  }

  const ItemParametro caja = LeeItem(Parametros, QStringLiteral("@Caja"));
  if (!caja.presente) {
    e.CajaActual = QStringLiteral("1");
    e.CajaDeLaLlamada.clear();
  } else if (caja.terminado) {
    e.CajaActual = caja.valor;
    e.CajaDeLaLlamada = vb::Trim(caja.valor);
  }
  return r;
}

QString TextoParametros(bool UltimoValor, const QString& ParametrosLlamada) {
  const QString texto = ParametrosLlamada.isEmpty() ? Estado().LineaComando : ParametrosLlamada;
  if (vb::Trim(texto).isEmpty() && UltimoValor) return ParametrosDesdeIni();
  return texto;
}

QString ArmaClavePCUsuario(const QString& nombrePC, const QString& usuario) {
  return vb::Left(vb::Trim(nombrePC.toUpper() + QStringLiteral("|") + usuario.toUpper()), 50);
}

QString SeccionBaseDeDatos(const QString& nombrePC, const QString& usuario) {
  return nombrePC.toUpper() + QStringLiteral("|") + usuario.toUpper() + QStringLiteral("BaseDeDatos");
}

QString ParametrosDesdeIni() {
  const session::AjustesInstalacion& ajustes = Estado().Instalacion;
  const QString seccion = SeccionBaseDeDatos(util::UtilSistema::NombrePC(), util::UtilSistema::UsuarioWindows());
  const auto leer = [&](const QString& clave, const QString& predeterminado) {
    return util::UtilIni::LeeIni(kArchivoIni, seccion, clave, predeterminado).remove(QLatin1Char('|'));
  };
  const auto leerCodificado = [&](const QString& clave, const QString& predeterminado) {
    const QString codificado = util::UtilIni::LeeIni(kArchivoIni, seccion, clave,
                                                     util::UtilGeneral::CodificaClave(predeterminado));
    return util::UtilGeneral::DecodificaClave(codificado).remove(QLatin1Char('|'));
  };
  const QString servidor = leer(QStringLiteral("Servidor"), QString());
  const QString base = leer(QStringLiteral("DbName"), QString());
  const QString usuario = leerCodificado(QStringLiteral("Usuario"), ajustes.UsuarioPredeterminado);
  const QString clave = leerCodificado(QStringLiteral("UserPassWord"), ajustes.ClavePredeterminada);
  return QStringLiteral("@server=") + servidor + QStringLiteral("; @dbname= ") + base + QStringLiteral("; @usuario= ") +
         usuario + QStringLiteral("; @Password= ") + clave + QStringLiteral("; @ParametroAdicional=; @Caja=1;") +
         data::acceso::kFichaSuite;
}

void FijaValoresPuesto() {
  session::EstadoModGlobal& e = Estado();
  e.ClavePCUsuario = ArmaClavePCUsuario(util::UtilSistema::NombrePC(), util::UtilSistema::UsuarioWindows());
  const QString estilo =
      util::UtilIni::LeeIni(kArchivoIni, e.ClavePCUsuario, QStringLiteral("FlatToolbars"), QStringLiteral("1"));
  e.EstiloBarras = static_cast<int>(vb::Val(estilo));
}

ParametrosPrograma ParametrosDelPrograma(const QStringList& argumentos, const QProcessEnvironment& entorno,
                                         QIODevice* entrada) {
  ParametrosPrograma r;
  if (argumentos.contains(kArgumentoEntrada) || argumentos.contains(kArgumentoEntradaLargo)) {
    r.origen = session::OrigenParametros::EntradaEstandar;
    if (entrada) {
      // Callers of the suite write it in the workstation's ANSI code page; others in UTF-8.
      QString texto = vb::FromUtf8OrWindows1252(entrada->readAll());
      texto.replace(QLatin1String("\r\n"), QLatin1String(" "));
      texto.replace(QLatin1Char('\n'), QLatin1Char(' '));
      texto.replace(QLatin1Char('\r'), QLatin1Char(' '));
      r.texto = texto.trimmed();
    }
    return r;
  }
  const QString deEntorno = entorno.value(kVariableParametros);
  if (!deEntorno.trimmed().isEmpty()) {
    r.texto = deEntorno;
    r.origen = session::OrigenParametros::Entorno;
    return r;
  }
  r.texto = argumentos.join(QLatin1Char(' '));
  if (!r.texto.isEmpty()) r.origen = session::OrigenParametros::LineaComando;
  return r;
}

bool TieneClave(const QString& Parametros) {
  const ItemParametro clave = LeeItem(Parametros, QStringLiteral("@Password"));
  return clave.presente && !clave.valor.isEmpty();
}

QString MensajeClaveEnLineaComando() {
  return QStringLiteral("Por seguridad no se acepta una clave en la linea de comandos: otros usuarios del equipo "
                        "pueden leerla.") +
         QStringLiteral("\r\n") +
         QStringLiteral("Pase los parametros en la variable de entorno QX_PARAMETROS o por la entrada estandar "
                        "(argumento \"-\").");
}

}  // namespace ModGlobal
