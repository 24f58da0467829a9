#include "ToyForms.h"

#include "TApplication.h"
#include "Unit1.h"

void CreateToyForms(TApplication& application) {
    application.CreateForm(Form1);
}
