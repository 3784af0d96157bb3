// fflate, MIT License, Copyright (c) 2023 Arjun Barrett
