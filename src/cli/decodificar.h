// zeda-ddjj-cli decodificar.
#pragma once

namespace zeda {

//! Prints the file named by the only argument as plain lines; 0 done, 1 a line is not encoded,
//! 2 usage or an unreadable file.
int Decodificar(int argc, char** argv);

}  // namespace zeda
