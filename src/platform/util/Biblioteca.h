#pragma once
// The suite's utility library under the names the program calls it by. Each operation has one
// implementation (Valores.h, Rutas.h, Clave.h, Dialogos.h, Sistema.h, Estado.h, Ventanas.h); the objects
// below only give it the names of the program's objects, and where two objects name the same
// operation differently both names lead to the same function (docs/aliases.md lists them).
//
//   util::ConversorValores::CodigoSQL(codigo, 4)
//   util::UtilGeneral::AlineaCodigo(codigo, 4)       // the same function
//   util::UtilSistema::NombrePC()
//   util::ImpresorReportes::Actual().FijaCarpetaPrograma(carpeta)
//
// The control helpers (control arrays by DataField, keys, focus) take Qt widgets and are in
// platform/util/widgets/Controles.h (library platform_util_widgets).
#include "platform/util/Clave.h"
#include "platform/util/Dialogos.h"
#include "platform/util/Estado.h"
#include "platform/util/Rutas.h"
#include "platform/util/Sistema.h"
#include "platform/util/Valores.h"
#include "platform/util/Ventanas.h"

namespace util {

namespace ConversorValores {
using util::CodigoSQL;
inline QString FormatoCodigo(const QString& codigo, int ancho = kAnchoCodigo) { return CodigoSQL(codigo, ancho); }
using util::ValorCampo;
template <class T>
QString NoNulo(const T& valor) {
  return TextoCampo(valor);
}
using util::TextoAImporte;
template <class T>
vb::Currency ValorMoneda(const T& texto) {
  return TextoAImporte(texto);
}
using util::TextoANumero;
template <class T>
double ValorDoble(const T& texto) {
  return TextoANumero(texto);
}
inline QString AjustaTexto(const QString& texto, int ancho) { return TextoAncho(texto, ancho); }
using util::TextoAncho;
inline QString TextoAnchoFijo(const QString& texto, int ancho) { return TextoAncho(texto, ancho); }
using util::RecortaTexto;
inline QString ImporteAncho(const QString& importe, int ancho) { return AlineaDerecha(importe, ancho); }
using util::QuitaCaracteres;
using util::EstaEnLista;
template <class T>
bool ValorEnLista(const T& valor, const QStringList& lista) {
  return EstaEnLista(valor, lista);
}
inline QString CarpetaConSeparador(const QString& carpeta) { return CarpetaConBarra(carpeta); }
using util::DepuraTexto;
inline QString ConvierteTexto(const QString& texto) { return DepuraTexto(texto); }
using util::PideFecha;
using util::TextoCampo;
}  // namespace ConversorValores

namespace UtilGeneral {
using util::TextoCampo;
template <class T>
vb::Currency ValorNumerico(const T& texto) {
  return TextoAImporte(texto);
}
using util::ReemplazaTexto;
inline QString QuitaCaracter(const QString& texto, const QString& caracter) { return QuitaCaracteres(texto, caracter); }
inline QString CortaTexto(const QString& texto, int cantidad) { return RecortaTexto(texto, cantidad); }
inline QString AlineaCodigo(const QString& codigo, int ancho = kAnchoCodigo) { return CodigoSQL(codigo, ancho); }
using util::CantidadPalabras;
using util::CarpetaConBarra;
using util::CodificaClave;
using util::DecodificaClave;
using util::FijaArchivoErroresLib;
using util::MensajeErrorLib;
using util::PreparaControles;
}  // namespace UtilGeneral

namespace UtilValores {
using util::TextoCampo;
template <class T>
vb::Currency ImporteDeTexto(const T& texto) {
  return TextoAImporte(texto);
}
inline int EnteroDeTexto(const QString& texto) { return TextoAEntero(texto); }
using util::AjustaAncho;
using util::DepuraTexto;
using util::QuitaCaracteres;
using util::QuitaRelleno;
inline QString AgregaBarraFinal(const QString& carpeta) { return CarpetaConBarra(carpeta); }
inline QString AlineaIzquierda(const QString& texto, int ancho) { return TextoAncho(texto, ancho); }
using util::AlineaDerecha;
}  // namespace UtilValores

namespace UtilSistema {
using util::NombrePC;
inline QString NombreEquipo() { return NombrePC(); }
using util::UsuarioWindows;
using util::CarpetaTemporal;
using util::CarpetaPrograma;
using util::SeparadorDecimal;
}  // namespace UtilSistema
namespace UtilidadesSistema = UtilSistema;

namespace UtilIni {
using util::LeeIni;
using util::GrabaIni;
}  // namespace UtilIni

namespace EjecutorShell {
// The shell-execute call with its result out (the shell's code: above 32 when done).
inline void Ejecutar(long long ventana, const QString& operacion, const QString& archivo, const QString& parametros,
                     const QString& carpeta, int mostrar, int& resultado) {
  resultado = EjecutaShell(ventana, operacion, archivo, parametros, carpeta, mostrar);
}
inline int Ejecutar(long long ventana, const QString& operacion, const QString& archivo, const QString& parametros,
                    const QString& carpeta, int mostrar) {
  return EjecutaShell(ventana, operacion, archivo, parametros, carpeta, mostrar);
}
}  // namespace EjecutorShell

}  // namespace util
