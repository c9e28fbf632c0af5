#pragma once
// The print data of stored sales vouchers: ModGlobal::GeneraAuxiliarComprobantes fills the print
// tables AUX_MV_CPTE (one row per printed line, owned by the workstation's key) and AUX_MV_CPTEQR
// (the QR code and images of each voucher) right before the voucher print reads them.
//
//   QString tc = "FC";
//   ModGlobal::GeneraAuxiliarComprobantes(tc, "0010", "00000001", "A", "0", 3);
//   // tc is "FC" (fitted to 4 characters); the workstation's rows are those of that voucher
//
// Nothing is reported: a statement that fails is passed over and the build goes on with the next
// one (see EjecutaFilaImpresion). The rows go in one transaction of the build's own (none inside a
// transaction of the caller's); a build in which anything failed is undone and made again with
// each statement on its own, so the rows are those of statements that ran.
#include <QString>

namespace printing {
struct DatosImpresion;
}

namespace ModGlobal {

// One voucher, a range or a list of stored vouchers of V_MV_CPTE:
//  - `ListaIdComprobantes` ("000100000001A,000100000002A"): those vouchers of type `TC`;
//  - else, with `ListaIDs` blank: the vouchers of type `TC` from the first key (SucursalDesde,
//    NumeroDesde, LetraDesde with IdComplementoDesde) to the last one (the "Hasta" texts; all
//    blank: the first key alone; the first key blank too: every voucher of the type);
//  - else, `TC` "Todo": the vouchers of V_MV_CPTE whose ID is in `ListaIDs` ("12,15"), and `TC`
//    becomes the type of the one of that ID (empty when the list holds several);
//  - else: the vouchers of type `TC` among those IDs.
// Items of ListaIDs that are not whole numbers are left out. `TC` comes back fitted to 4
// characters. `LineasSeparacion` is the number of rows of a section's heading block; `IdTarea`
// non-empty prints that task alone (no header, article, other-concept or footer rows); with
// `NoBorrarAuxiliar` the workstation's earlier rows stay.
void GeneraAuxiliarComprobantes(QString& TC, const QString& SucursalDesde, const QString& NumeroDesde,
                                const QString& LetraDesde, const QString& IdComplementoDesde, short LineasSeparacion,
                                const QString& SucursalHasta = QString(), const QString& NumeroHasta = QString(),
                                const QString& LetraHasta = QString(), const QString& IdComplementoHasta = QString(),
                                const QString& ListaIDs = QString(), const QString& ListaIdComprobantes = QString(),
                                const QString& IdTarea = QString(), bool NoBorrarAuxiliar = false);

}  // namespace ModGlobal

namespace printing {

// The owner key of the rows: the workstation's name, "|" and the system user, cut to 50
// characters (the key the session keeps in upper case selects the same rows: the database
// compares texts without regard to case).
QString ClaveAuxiliar();

// The logo position of the forms for the builder's type argument: "IZ" (left), "CE" (centre) or
// "NO", from the keys PrintLogo_FC_NC_ND (FC, NC, ND, FCE), PrintLogo_Proforma (FP, NCFP, NDFP),
// PrintLogo_Otros and FORMULARIOS_LOGO_IZQUIERDA; "Todo" goes by the type of the first voucher of
// `ListaIDs`.
QString PosicionLogo(const QString& TC, const QString& ListaIDs);

// The voucher's amount in words (its currency's name, or "Pesos").
QString ImporteEnLetrasComprobante(const DatosImpresion& d);

// The voucher-wide texts, written on every row of the voucher after its sections: the amount in
// words, the header observation (not with a task asked for), the payment form of its business
// unit.
void AgregaImporteEnLetrasEnFilas(DatosImpresion& d);
void AgregaEncabezadoEnFilas(DatosImpresion& d);
void AgregaFormaDePagoEnFilas(DatosImpresion& d);

}  // namespace printing
