#pragma once
// The text files an authorisation leaves for the operator and for support, in the workstation's
// data folder and readable by its owner only:
//
//   FE_RG5616_AUDITORIA.log   one line per domestic voucher that received a CAE: the receiver
//                             VAT condition the system meant to send and the one it sent; rolled
//                             to FE_RG5616_AUDITORIA_ANTERIOR.log at 10 MiB
//   FE_ULTIMO_RECHAZO.txt     request and answer of the last voucher the service refused
//
// None of them reports a failure: a file that cannot be written is skipped. The access ticket's
// Token and Sign never reach a file (they are removed from every stored request and answer).
//
// The notice of a private key that other accounts may read goes to the common error log
// (TQERR.LOG) as well.
#include <QString>
#include <cstdint>

namespace ModFacturacionElectronica {

inline const QString kArchivoAuditoria = QStringLiteral("FE_RG5616_AUDITORIA.log");
inline const QString kArchivoAuditoriaAnterior = QStringLiteral("FE_RG5616_AUDITORIA_ANTERIOR.log");
inline const QString kArchivoUltimoRechazo = QStringLiteral("FE_ULTIMO_RECHAZO.txt");
// A record file this long (or longer) is renamed to its previous-file name before the next line.
inline constexpr qint64 kTamanoRolado = 10485760;

inline const QString kCabeceraAuditoria = QStringLiteral(
    "FechaHora;Ambiente;CUITEmisor;TipoCpteARCA;PuntoVenta;Numero;TipoDocReceptor;NroDocReceptor;CondIVALocal;"
    "CondIVAEsperada;CondIVAEnviada;CAE;ResultadoARCA;Auditoria");

// The audit line of a voucher that received a CAE; "OK" when the request's CondicionIVAReceptorId
// is not empty and equals `condIVAEsperada` (trimmed, letter case ignored), else "REVISAR".
void GrabaAuditoriaCondIVA(const QString& ambiente, const QString& cuitEmisor, std::int16_t tipoCpteARCA,
                           const QString& puntoVenta, std::int32_t numero, std::int16_t tipoDocReceptor,
                           const QString& nroDocReceptor, const QString& condIVALocal, const QString& condIVAEsperada,
                           const QString& xmlRequest, const QString& cae, const QString& resultado);

// Replaces the last-rejection file: the date and time, the executable and the service
// ("WSFEv1", "WSFEXv1"), then "REQ:" + request, "RESP:" + answer. Written in the data folder,
// else in the workstation's temporary folder; the path written, or empty text when neither could
// be written.
QString GrabaUltimoRechazo(const QString& servicio, const QString& xmlRequest, const QString& xmlResponse);

// Writes the line and CR LF to the file (UTF-8), replacing its content when `reemplaza`, else
// appending (the file is made when missing, owner-only). Lets pending window events run.
void AgregaLineaArchivo(const QString& ruta, const QString& linea, bool reemplaza);

// Renames `ruta` to `anterior` (dropping an older one) when it has reached `tamano` bytes.
void RolaArchivo(const QString& ruta, const QString& anterior, qint64 tamano = kTamanoRolado);

// The workstation's data folder, with its closing "/".
QString CarpetaRegistrosARCA();

// The operator's texts of a private key (the certificate's, that signs the logins) by its path:
// one that the group or other accounts may read (it is used all the same), and one kept under a
// passphrase (it cannot be used: the program asks for none).
QString MensajeClavePrivadaLegible(const QString& ruta);
QString MensajeClavePrivadaConFrase(const QString& ruta);

// Tells that the private key `ruta` may be read by other accounts: a box for the operator (none
// in the suite's deferred-reports and voucher-viewer programs, nor while vouchers are issued
// automatically) and a line in the common error log. Once per key file and run of the program:
// later calls with the same file do nothing.
void AvisaClavePrivadaLegible(const QString& ruta);

}  // namespace ModFacturacionElectronica
