// Writes the magnetic-variation table the world step interpolates as a C++
// source: raw_mag_var[37][73], row r at latitude -90 + 5 r, column c at
// longitude -180 + 5 c, degrees, positive where magnetic north lies west of
// true north (a magnetic bearing is the true bearing plus the value).
//
// The field is the International Geomagnetic Reference Field, 13th
// generation, at epoch 2020.0, truncated to degree and order 8 (the
// coefficients below, in nT), evaluated on the ellipsoid's surface. On top
// of the model sit the cells the simulator has always shown: the equator
// every 30 degrees, and the two polar rows, where the variation sweeps
// through every direction with longitude (the south pole's 27.7 + lon, the
// north pole's 28 - lon, wrapped into -180..180). Column 72 repeats column 0.
//
// Usage: make_mag_var <output .cpp>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr int kDegree = 8;
constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;

// g[n][m] and h[n][m], nT.
struct gauss {
  int n, m;
  double g, h;
};
const gauss kCoefficients[] = {
    {1, 0, -29404.8, 0.0},  {1, 1, -1450.9, 4652.5},
    {2, 0, -2499.6, 0.0},   {2, 1, 2982.0, -2991.6},  {2, 2, 1677.0, -734.6},
    {3, 0, 1363.2, 0.0},    {3, 1, -2381.2, -82.1},   {3, 2, 1236.2, 241.9},   {3, 3, 525.7, -543.4},
    {4, 0, 903.0, 0.0},     {4, 1, 809.5, 281.9},     {4, 2, 86.3, -158.4},    {4, 3, -309.4, 199.7},
    {4, 4, 48.0, -349.7},
    {5, 0, -234.3, 0.0},    {5, 1, 363.2, 47.7},      {5, 2, 187.8, 208.3},    {5, 3, -140.7, -121.2},
    {5, 4, -151.2, 32.3},   {5, 5, 13.5, 98.9},
    {6, 0, 66.0, 0.0},      {6, 1, 65.5, -19.1},      {6, 2, 72.9, 25.1},      {6, 3, -121.5, 52.8},
    {6, 4, -36.2, -64.5},   {6, 5, 13.5, 8.9},        {6, 6, -64.7, 68.1},
    {7, 0, 80.6, 0.0},      {7, 1, -76.7, -51.5},     {7, 2, -8.2, -16.9},     {7, 3, 56.5, 2.2},
    {7, 4, 15.8, 23.5},     {7, 5, 6.4, -2.2},        {7, 6, -7.2, -27.2},     {7, 7, 9.8, -1.8},
    {8, 0, 23.7, 0.0},      {8, 1, 9.7, 8.4},         {8, 2, -17.6, -15.3},    {8, 3, -0.5, 12.8},
    {8, 4, -21.1, -11.7},   {8, 5, 15.3, 14.9},       {8, 6, 13.7, 3.6},       {8, 7, -16.5, -6.9},
    {8, 8, -0.3, 2.8},
};

// Schmidt semi-normalised associated Legendre functions of cos(theta).
void legendre(double theta, double P[kDegree + 1][kDegree + 1]) {
  const double c = std::cos(theta), s = std::sin(theta);
  for (int n = 0; n <= kDegree; n++)
    for (int m = 0; m <= kDegree; m++) P[n][m] = 0.0;
  P[0][0] = 1.0;
  for (int n = 1; n <= kDegree; n++) {
    // The sectoral term from the one below it.
    P[n][n] = (n == 1) ? s : P[n - 1][n - 1] * s * std::sqrt((2.0 * n - 1.0) / (2.0 * n));
    for (int m = 0; m < n; m++) {
      const double a = (2.0 * n - 1.0) * c * P[n - 1][m];
      const double b = (n >= 2) ? std::sqrt((double)((n - 1) * (n - 1) - m * m)) * P[n - 2][m] : 0.0;
      P[n][m] = (a - b) / std::sqrt((double)(n * n - m * m));
    }
  }
}

// The field's north, east and down components (nT) at geocentric colatitude
// theta, longitude lam (radians) and radius ratio a/r.
void field(double theta, double lam, double ar, double* X, double* Y, double* Z) {
  double P[kDegree + 1][kDegree + 1], Pp[kDegree + 1][kDegree + 1], Pm[kDegree + 1][kDegree + 1];
  const double d = 1e-6;
  legendre(theta, P);
  legendre(theta + d, Pp);
  legendre(theta - d, Pm);
  *X = *Y = *Z = 0.0;
  for (const gauss& k : kCoefficients) {
    const double f = std::pow(ar, k.n + 2);
    const double cm = std::cos(k.m * lam), sm = std::sin(k.m * lam);
    const double dP = (Pp[k.n][k.m] - Pm[k.n][k.m]) / (2.0 * d);
    *X += f * (k.g * cm + k.h * sm) * dP;
    *Y += f * k.m * (k.g * sm - k.h * cm) * P[k.n][k.m] / std::sin(theta);
    *Z -= f * (k.n + 1) * (k.g * cm + k.h * sm) * P[k.n][k.m];
  }
}

// Variation (positive west) at a geodetic latitude and longitude on the ellipsoid.
double variation(double lat_deg, double lon_deg) {
  const double a = 6378.137, f = 1.0 / 298.257223563, b = a * (1.0 - f);
  const double phi = lat_deg * kDeg;
  // The surface point's radius and geocentric latitude.
  const double cp = std::cos(phi), sp = std::sin(phi);
  const double rho = std::sqrt(a * a * cp * cp + b * b * sp * sp);
  const double x = a * a * cp / rho, z = b * b * sp / rho;
  const double r = std::sqrt(x * x + z * z);
  const double psi = std::atan2(z, x);
  double X, Y, Z;
  field(kPi / 2.0 - psi, lon_deg * kDeg, 6371.2 / r, &X, &Y, &Z);
  // North turned from the geocentric to the geodetic horizon.
  const double Xd = X * std::cos(psi - phi) - Z * std::sin(psi - phi);
  return -std::atan2(Y, Xd) / kDeg;
}

double wrap180(double v) {
  while (v < -180.0) v += 360.0;
  while (v > 180.0) v -= 360.0;
  return v;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_mag_var <output .cpp>\n");
    return 2;
  }
  double t[37][73];
  for (int r = 1; r < 36; r++)
    for (int c = 0; c < 72; c++) t[r][c] = variation(-90.0 + 5.0 * r, -180.0 + 5.0 * c);
  const double equator[13] = {-10.2, -9.0, -9.3, -5.3, 13.8, 19.6, 7.5, 0.0, 4.2, 2.4, -1.1, -5.9, -10.2};
  for (int k = 0; k < 12; k++) t[18][6 * k] = equator[k];
  for (int c = 0; c < 72; c++) {
    const double lon = -180.0 + 5.0 * c;
    t[0][c] = wrap180(lon + 27.7);
    t[36][c] = wrap180(28.0 - lon);
  }
  for (int r = 0; r < 37; r++) t[r][72] = t[r][0];

  const std::string path = argv[1];
  const std::string tmp = path + ".tmp";
  std::FILE* out = std::fopen(tmp.c_str(), "w");
  if (!out) {
    std::fprintf(stderr, "make_mag_var: cannot write %s\n", tmp.c_str());
    return 1;
  }
  std::fprintf(out,
               "// Generated by make_mag_var: magnetic variation, degrees, positive west,\n"
               "// every 5 degrees from 90 S, 180 W.\n"
               "#include \"simulator/flight/world_step.h\"\n\n"
               "const float raw_mag_var[37][73] = {\n");
  for (int r = 0; r < 37; r++) {
    std::fprintf(out, "    {");
    for (int c = 0; c < 73; c++) std::fprintf(out, "%.1ff%s", t[r][c], c < 72 ? ", " : "");
    std::fprintf(out, "},\n");
  }
  std::fprintf(out, "};\n");
  const bool ok = std::fclose(out) == 0 && std::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) {
    std::fprintf(stderr, "make_mag_var: cannot write %s\n", path.c_str());
    return 1;
  }
  return 0;
}
